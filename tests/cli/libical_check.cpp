// Reads an iCalendar file with libical, the parser of many desktop
// calendars, and runs its strict checks: the restrictions of the calendar's
// METHOD (RFC 5546, iTIP; a calendar without one is checked as a plain
// object). Prints every error libical finds and fails if there is one.
//   libical_check FILE
#include <libical/ical.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: libical_check FILE\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) {
    std::cerr << argv[1] << ": cannot read\n";
    return 2;
  }
  icalcomponent* calendar = icalparser_parse_string(text.str().c_str());
  if (!calendar || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
    std::cout << argv[1] << ": no VCALENDAR\n";
    return 1;
  }
  const int restrictions = icalrestriction_check(calendar);
  int events = 0;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
    ++events;
  // libical marks what it refuses with X-LIC-ERROR properties, anywhere.
  const std::string parsed = icalcomponent_as_ical_string(calendar);
  int errors = 0;
  for (std::size_t at = 0; (at = parsed.find("X-LIC-ERROR", at)) != std::string::npos; ++at) {
    std::cout << parsed.substr(at, parsed.find('\n', at) - at) << "\n";
    ++errors;
  }
  std::cout << "events " << events << "\n";
  icalcomponent_free(calendar);
  return errors == 0 && restrictions != 0 ? 0 : 1;
}
