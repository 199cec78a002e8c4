#pragma once
#include <string>
#include <vector>

#include "app/console/tokens.h"
#include "platform/engine/inspector.h"

namespace ot {

// One line of `print` output for a value.
std::string formatValue(const InspectValue& value);
std::string formatNumber(double number);

// Compares a value with the tokens after the operator of an `expect`.
// Returns false with an error when the comparison cannot be made.
bool compareValue(const InspectValue& actual, const std::string& op, const std::vector<Token>& expected, bool& result,
                  std::string& error);

// Truth of a bare address: true, an active object, an enabled component.
bool truthOf(const InspectValue& value);

}  // namespace ot
