# The two commands of FURLEX:
#   make run    build, prepare the race folder race/ and start RACEGATE in it
#   make test   build, check the code with clang-format and clang-tidy, and
#               run every test; then again with AddressSanitizer
#               and UndefinedBehaviorSanitizer (with a short random-keystroke
#               soak), and the fuzz targets for a short while (needs clang)
# Longer checks: make soak-long, make fuzz-long (soak/README.md, fuzz/README.md).
# The forecast on real races: make backtest [HISTORY=file.csv] (bench/README).
BUILD ?= build
RACE ?= race
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SAN_BUILD ?= $(BUILD)-san
FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 1800
SOAK_SESSIONS ?= 1000000
SOAK_SECONDS ?= 14400
# A race history beside the checkout (docs/race-history.md); not part of it.
HISTORY ?= $(CURDIR)/../shared/data/race-history/hk-history-train.csv

.PHONY: build run test lint install clean san-build fuzz-build fuzz-short fuzz-long soak-long backtest

# The build's own make runs beneath this one: without this it would print a
# pair of "Entering/Leaving directory" lines for every step.
CMAKE_BUILD = cmake --build $(1) -j $(JOBS) -- --no-print-directory

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(call CMAKE_BUILD,$(BUILD))

run: build
	@scripts/prepare_race_folder.sh kit $(RACE)
	@cd $(RACE) && exec $(abspath $(BUILD))/bin/RACEGATE

backtest:
	@if [ ! -f "$(HISTORY)" ]; then \
	  echo "no race history at $(HISTORY)"; \
	  echo "give one: make backtest HISTORY=/path/to/hk-history-train.csv (layout: docs/race-history.md)"; \
	  exit 1; \
	fi
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target furlex-backtest -- --no-print-directory
	@scripts/backtest.sh $(BUILD)/bin/furlex-backtest "$(HISTORY)" $(BUILD)

lint: build
	@scripts/lint.sh $(BUILD)

test: build lint
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory san-build
	@cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-short

san-build:
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFURLEX_SANITIZE=ON >/dev/null
	@$(call CMAKE_BUILD,$(SAN_BUILD))

fuzz-build:
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@$(call CMAKE_BUILD,$(FUZZ_BUILD))

fuzz-short:
	@if command -v clang++ >/dev/null; then \
	  $(MAKE) --no-print-directory fuzz-build && cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS); \
	else \
	  echo "clang++ not found: the short fuzz run is left out (apt-get install clang libclang-rt-14-dev)"; \
	fi

fuzz-long: fuzz-build
	@for target in line_format number_text; do \
	  fuzz/run_fuzzer $(FUZZ_BUILD)/$${target}_fuzzer fuzz/corpus/$$target \
	    $(FUZZ_BUILD)/work/$$target $(FUZZ_SECONDS) || exit 1; \
	done

soak-long: san-build
	@$(SAN_BUILD)/bin/furlex_soak --seed 2 --sessions $(SOAK_SESSIONS) --seconds $(SOAK_SECONDS)

install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
