// furlex-backtest: the forecast fitted and measured on a race history
// (backtest/command_line.h).
#include <iostream>
#include <string>
#include <vector>

#include "backtest/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return furlex::RunBacktest(args, std::cout, std::cerr);
}
