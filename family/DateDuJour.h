#pragma once
// Today's date as the mail tabs show it: day/month/year, numbers without
// leading zeros, the year in four digits.
#include <string>

namespace ostrel {

std::string date_du_jour();

}  // namespace ostrel
