#pragma once
// The year lists of the collection and archive tabs: from the family's first
// year to the calendar year, which they select, so that the current year is
// always found whatever the clock says.
#include <string>
#include <vector>

namespace ostrel {

constexpr int premiere_annee = 2005;

struct AnneesListees {
  std::vector<std::string> annees;  // "2005" .. the last year
  int index = 0;                    // the calendar year's item
};

AnneesListees annees_listees(int annee_calendrier);

}  // namespace ostrel
