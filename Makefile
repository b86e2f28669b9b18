# The two commands of FURLEX:
#   make run    build, prepare the race folder race/ and start RACEGATE in it
#   make test   build and run every test
BUILD ?= build
RACE ?= race
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: build run test install clean

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/prepare_race_folder.sh kit $(RACE)
	@cd $(RACE) && exec ../$(BUILD)/bin/RACEGATE

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD)
