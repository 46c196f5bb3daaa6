#include "output/critical_documents.h"

#include <algorithm>
#include <utility>

#include "chart/chart_drawing.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/batch_documents.h"
#include "output/date_words.h"
#include "output/display_width.h"
#include "output/ics.h"
#include "output/json_document.h"
#include "output/report_words.h"

namespace oscivant::output {
namespace {

std::string PersonKey(Person person) { return std::string(WordsOf(person).key); }

std::string KindName(CriticalKind kind) {
  return std::string(CriticalKindNames[static_cast<std::size_t>(kind)]);
}

Json CycleArray(CycleSet cycles) {
  Json names = Json::array();
  for (std::uint32_t k = 1; k <= CycleNames.size(); ++k)
    if (cycles.Has(k)) names.push_back(CycleNames[k]);
  return names;
}

void AddLine(std::string& out, std::string_view line) { out += FoldIcsLine(line); }

void AddEvent(std::string& out, const std::string& uid, const std::string& stamp, DayNo day,
              const std::string& summary, const std::string& description) {
  AddLine(out, "BEGIN:VEVENT");
  AddLine(out, "UID:" + uid);
  AddLine(out, "DTSTAMP:" + stamp);
  AddLine(out, "DTSTART;VALUE=DATE:" + IcsDate(CalendarDateOf(day)));
  // The day after 9999-12-31 has no four-digit date: the length then says
  // where the event ends, as iCalendar allows for a day.
  const CalendarDate next = CalendarDateOf(day + 1);
  if (next.year <= 9999)
    AddLine(out, "DTEND;VALUE=DATE:" + IcsDate(next));
  else
    AddLine(out, "DURATION:P1D");
  AddLine(out, "SUMMARY:" + EscapeIcsText(summary));
  AddLine(out, "DESCRIPTION:" + EscapeIcsText(description));
  // A reminder, not an appointment: the day stays free.
  AddLine(out, "TRANSP:TRANSPARENT");
  AddLine(out, "END:VEVENT");
}

}  // namespace

std::string CycleList(CycleSet cycles, std::string_view separator) {
  std::string out;
  for (std::uint32_t k = 1; k <= CycleNames.size(); ++k) {
    if (!cycles.Has(k)) continue;
    if (!out.empty()) out += separator;
    out += CycleNames[k];
  }
  return out;
}

std::string CriticalText(const CriticalRun& run) {
  const CriticalDayList& list = run.list;
  // Translators: the first line of oscivant-chart --critical's list; %1 and
  // %2 are the first and last day, written as the "date in documents" entry
  // says (YYYY-MM-DD in English). The list's own dates stay YYYY-MM-DD.
  std::string out = FillPattern(Tr("critical days text", "Critical days from %1 to %2:"),
                                {ShownDocumentDate(CalendarDateOf(list.firstDay)),
                                 ShownDocumentDate(CalendarDateOf(list.lastDay))}) +
                    "\n";
  // Translators: stands for an empty list of critical days.
  if (list.days.empty()) out += std::string(Tr("critical days text", "none")) + "\n";
  std::size_t width = 0;
  for (const Person p : {Person::You, Person::Them})
    width = std::max(width, DisplayWidth(ShownName(run.labels, p)));
  for (const CriticalDay& d : list.days) {
    // Columns, not characters: a Han name or label takes two a character.
    const std::string person = PadToWidth(ShownName(run.labels, d.person), width);
    out += IsoDateText(d.date) + "  " + person + "  " + ShownCycleList(d.cycles);
    if (d.kind != CriticalKind::Single) out += std::string("  ") + KindWord(d.kind);
    out += "\n";
  }
  if (!run.birthDayTheir) return out;
  out += std::string(Tr("critical days text", "Shared critical days:")) + "\n";
  if (list.shared.empty()) out += std::string(Tr("critical days text", "none")) + "\n";
  for (const SharedCriticalDay& s : list.shared)
    out += IsoDateText(s.date) + "  " + ShownCycleList(s.cycles) + "\n";
  return out;
}

std::string CriticalCsv(const CriticalRun& run) {
  std::string out = "date,person,cycles,kind\n";
  auto shared = run.list.shared.begin();
  const auto addShared = [&](DayNo until) {
    for (; shared != run.list.shared.end() && shared->day < until; ++shared) {
      out += IsoDateText(shared->date) + "," + std::string(kSharedPersonWord) + "," +
             CycleList(shared->cycles, "+") + "," + KindName(KindOf(shared->cycles)) + "\n";
    }
  };
  for (const CriticalDay& d : run.list.days) {
    addShared(d.day);
    out += IsoDateText(d.date) + "," + CsvField(run.labels.Of(d.person)) + "," +
           CycleList(d.cycles, "+") + "," + KindName(d.kind) + "\n";
  }
  addShared(run.list.lastDay + 1);
  return out;
}

std::string CriticalJson(const CriticalRun& run, const Json& input) {
  Json days = Json::array();
  for (const CriticalDay& d : run.list.days) {
    days.push_back(Json{
        {"date", IsoDateText(d.date)},
        {"person", PersonKey(d.person)},
        {"name", run.labels.Of(d.person)},
        {"cycles", CycleArray(d.cycles)},
        {"kind", KindName(d.kind)},
    });
  }
  Json shared = Json::array();
  for (const SharedCriticalDay& s : run.list.shared) {
    shared.push_back(Json{{"date", IsoDateText(s.date)}, {"cycles", CycleArray(s.cycles)}});
  }
  const Json root{
      {"version", OSCIVANT_VERSION},
      {"input", input},
      {"from", IsoDateText(CalendarDateOf(run.list.firstDay))},
      {"to", IsoDateText(CalendarDateOf(run.list.lastDay))},
      {"critical_days", std::move(days)},
      {"shared", std::move(shared)},
  };
  return JsonDocument(root);
}

std::string CriticalIcs(const CriticalRun& run) {
  const std::string stamp = IcsDate(run.today) + "T000000Z";
  const DateWords dates = ShownDateWords();
  auto bornText = [&](DayNo birthDay) { return DocumentDate(CalendarDateOf(birthDay), dates); };
  const std::string you = ShownName(run.labels, Person::You);
  const std::string them = ShownName(run.labels, Person::Them);
  // Persons born on one day would otherwise share every identifier.
  const bool twins = run.birthDayTheir == run.birthDayYour;

  std::string out;
  AddLine(out, "BEGIN:VCALENDAR");
  AddLine(out, "VERSION:2.0");
  AddLine(out, "PRODID:-//Oscivant//oscivant-chart " OSCIVANT_VERSION "//EN");
  // No METHOD: a calendar to import, not a scheduling message, which would
  // need an organizer.
  AddLine(out, "CALSCALE:GREGORIAN");
  for (const CriticalDay& d : run.list.days) {
    const bool yours = d.person == Person::You;
    const DayNo born = yours ? run.birthDayYour : *run.birthDayTheir;
    const std::string name = yours ? you : them;
    const std::string uid = CriticalDayUid(born, d.day, d.cycles, !yours && twins);
    const std::string cycles = ShownCycleList(d.cycles);
    // One critical cycle is the usual case and needs no word.
    std::string summary;
    if (d.kind == CriticalKind::Single) {
      // Translators: a calendar entry's title; %1 is the person, %2 the
      // critical cycles ("Physical, Emotional").
      summary = FillPattern(Tr("calendar entry", "%1: critical %2"), {name, cycles});
    } else {
      // Translators: as above; %3 is the kind (double, triple).
      summary = FillPattern(Tr("calendar entry", "%1: critical %2 (%3)"),
                            {name, cycles, KindWord(d.kind)});
    }
    // Translators: a calendar entry's text; %1 is the person, %2 the birth
    // date as the "date in documents" entry writes it (YYYY-MM-DD in
    // English); the number counted is that of the critical cycles.
    const char* pattern =
        TrN("calendar entry",
            "Biorhythm critical day for %1 (born %2): this cycle crosses zero during the day.",
            "Biorhythm critical day for %1 (born %2): these cycles cross zero during the day.",
            static_cast<unsigned long>(d.cycles.Count()));
    const std::string description = FillPattern(pattern, {name, bornText(born)});
    AddEvent(out, uid, stamp, d.day, summary, description);
  }
  for (const SharedCriticalDay& s : run.list.shared) {
    const std::string uid =
        SharedCriticalDayUid(run.birthDayYour, *run.birthDayTheir, s.day, s.cycles);
    // Translators: a calendar entry's title for a day critical for both
    // persons; %1 is the cycles, %2 and %3 the persons.
    const std::string summary = FillPattern(Tr("calendar entry", "Shared: critical %1 (%2 and %3)"),
                                            {ShownCycleList(s.cycles), you, them});
    // Translators: %1 and %3 are the persons, %2 and %4 their birth dates
    // as the "date in documents" entry writes them (YYYY-MM-DD in English);
    // the number counted is that of the shared cycles.
    const char* pattern = TrN("calendar entry",
                              "Biorhythm critical day shared by %1 (born %2) and %3 (born %4): "
                              "this cycle crosses zero during the day for both.",
                              "Biorhythm critical day shared by %1 (born %2) and %3 (born %4): "
                              "these cycles cross zero during the day for both.",
                              static_cast<unsigned long>(s.cycles.Count()));
    const std::string description =
        FillPattern(pattern, {you, bornText(run.birthDayYour), them, bornText(*run.birthDayTheir)});
    AddEvent(out, uid, stamp, s.day, summary, description);
  }
  AddLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace oscivant::output
