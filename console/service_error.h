// ServiceError: how the service layer ends a program that met a failure it
// cannot go on from (a missing or short file, a failed write, the end of
// keyboard input, a program that cannot be started). Programs never catch
// it; the runner restores the terminal and reports
//   PROGRAM: <what()>
// on standard error, with a non-zero exit status.
#ifndef FURLEX_CONSOLE_SERVICE_ERROR_H_
#define FURLEX_CONSOLE_SERVICE_ERROR_H_

#include <stdexcept>
#include <string>

namespace furlex {

class ServiceError : public std::runtime_error {
 public:
  explicit ServiceError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_SERVICE_ERROR_H_
