#include "output/critical_documents.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "chart/chart_drawing.h"
#include "oscivant/version.h"
#include "output/ics.h"

namespace oscivant::output {
namespace {

std::string PersonName(Person person) {
  return std::string(PersonNames[static_cast<std::size_t>(person)]);
}

std::string KindName(CriticalKind kind) {
  return std::string(CriticalKindNames[static_cast<std::size_t>(kind)]);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

QJsonArray CycleArray(CycleSet cycles) {
  QJsonArray names;
  for (std::uint32_t k = 1; k <= CycleNames.size(); ++k)
    if (cycles.Has(k)) names.append(QString::fromLatin1(CycleNames[k]));
  return names;
}

void AddLine(std::string& out, std::string_view line) { out += FoldIcsLine(line); }

void AddEvent(std::string& out, const std::string& uid, const std::string& stamp, DayNo day,
              const std::string& summary, const std::string& description) {
  AddLine(out, "BEGIN:VEVENT");
  AddLine(out, "UID:" + uid);
  AddLine(out, "DTSTAMP:" + stamp);
  AddLine(out, "DTSTART;VALUE=DATE:" + IcsDate(CalendarDateOf(day)));
  AddLine(out, "DTEND;VALUE=DATE:" + IcsDate(CalendarDateOf(day + 1)));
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
  std::string out = "Critical days from " + IsoDateText(CalendarDateOf(list.firstDay)) + " to " +
                    IsoDateText(CalendarDateOf(list.lastDay)) + ":\n";
  if (list.days.empty()) out += "none\n";
  for (const CriticalDay& d : list.days) {
    std::string person = PersonName(d.person);
    person.resize(4, ' ');
    out += IsoDateText(d.date) + "  " + person + "  " + CycleList(d.cycles, ", ");
    if (d.kind != CriticalKind::Single) out += "  " + KindName(d.kind);
    out += "\n";
  }
  if (!run.birthDayTheir) return out;
  out += "Shared critical days:\n";
  if (list.shared.empty()) out += "none\n";
  for (const SharedCriticalDay& s : list.shared)
    out += IsoDateText(s.date) + "  " + CycleList(s.cycles, ", ") + "\n";
  return out;
}

std::string CriticalCsv(const CriticalRun& run) {
  std::string out = "date,person,cycles,kind\n";
  for (const CriticalDay& d : run.list.days) {
    out += IsoDateText(d.date) + "," + PersonName(d.person) + "," + CycleList(d.cycles, "+") + "," +
           KindName(d.kind) + "\n";
  }
  return out;
}

QByteArray CriticalJson(const CriticalRun& run, const QJsonObject& input) {
  QJsonArray days;
  for (const CriticalDay& d : run.list.days) {
    days.append(QJsonObject{
        {"date", Q(IsoDateText(d.date))},
        {"person", Q(PersonName(d.person))},
        {"cycles", CycleArray(d.cycles)},
        {"kind", Q(KindName(d.kind))},
    });
  }
  QJsonArray shared;
  for (const SharedCriticalDay& s : run.list.shared) {
    shared.append(QJsonObject{{"date", Q(IsoDateText(s.date))}, {"cycles", CycleArray(s.cycles)}});
  }
  const QJsonObject root{
      {"version", QStringLiteral(OSCIVANT_VERSION)},
      {"input", input},
      {"from", Q(IsoDateText(CalendarDateOf(run.list.firstDay)))},
      {"to", Q(IsoDateText(CalendarDateOf(run.list.lastDay)))},
      {"critical_days", days},
      {"shared", shared},
  };
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::string CriticalIcs(const CriticalRun& run) {
  const std::string stamp = IcsDate(run.today) + "T000000Z";
  const std::string you = IcsDate(CalendarDateOf(run.birthDayYour));
  const std::string them = run.birthDayTheir ? IcsDate(CalendarDateOf(*run.birthDayTheir)) : "";
  auto bornText = [](DayNo birthDay) { return IsoDateText(CalendarDateOf(birthDay)); };

  std::string out;
  AddLine(out, "BEGIN:VCALENDAR");
  AddLine(out, "VERSION:2.0");
  AddLine(out, "PRODID:-//Oscivant//oscivant-chart " OSCIVANT_VERSION "//EN");
  AddLine(out, "CALSCALE:GREGORIAN");
  AddLine(out, "METHOD:PUBLISH");
  for (const CriticalDay& d : run.list.days) {
    const bool yours = d.person == Person::You;
    const std::string name = PersonName(d.person);
    const std::string uid = "critical-" + IcsDate(d.date) + "-" +
                            (yours ? "you-" + you : "them-" + them) + "@oscivant.org";
    const std::string summary =
        name + ": critical " + CycleList(d.cycles, ", ") + " (" + KindName(d.kind) + ")";
    const std::string description =
        "Biorhythm critical day for " + name + " (born " +
        bornText(yours ? run.birthDayYour : *run.birthDayTheir) +
        "): " + (d.cycles.Count() == 1 ? "this cycle crosses" : "these cycles cross") +
        " zero during the day.";
    AddEvent(out, uid, stamp, d.day, summary, description);
  }
  for (const SharedCriticalDay& s : run.list.shared) {
    const std::string uid =
        "critical-" + IcsDate(s.date) + "-shared-" + you + "-" + them + "@oscivant.org";
    const std::string summary = "Shared: critical " + CycleList(s.cycles, ", ") + " (You and Them)";
    const std::string description =
        "Biorhythm critical day shared by You (born " + bornText(run.birthDayYour) +
        ") and Them (born " + bornText(*run.birthDayTheir) +
        "): " + (s.cycles.Count() == 1 ? "this cycle crosses" : "these cycles cross") +
        " zero during the day for both.";
    AddEvent(out, uid, stamp, s.day, summary, description);
  }
  AddLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace oscivant::output
