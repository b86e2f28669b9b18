// ErrorOf: what a test compares when an action should fail the way the
// programs report failures: the report of the ServiceError it ends with.
#ifndef FURLEX_TESTING_ERROR_OF_H_
#define FURLEX_TESTING_ERROR_OF_H_

#include <functional>
#include <string>

#include "console/service_error.h"

namespace furlex {

// The report of the ServiceError that `action` ends with; "" when it ends
// without one.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ServiceError& error) {
    return error.what();
  }
  return "";
}

}  // namespace furlex

#endif  // FURLEX_TESTING_ERROR_OF_H_
