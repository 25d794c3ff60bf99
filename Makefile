# make run | make test | make bench | make fuzz | make install [PREFIX=...] | make package
# Each target installs the Debian packages it lacks, configures, builds and acts.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLINTABO_WERROR=$(WERROR)

PREFIX ?= /usr/local

.PHONY: run test bench fuzz build install package clean

build:
	scripts/install-deps.sh build
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Both programs, the desktop entry, the task file type, icons, metainfo and man pages below PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD).
package:
	scripts/install-deps.sh package
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target package

run:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target lintabo
	scripts/run.sh $(BUILD)/src/lintabo

test:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DLINTABO_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	scripts/install-deps.sh bench
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINTABO_TESTS=OFF -DLINTABO_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run.sh $(BUILD)-bench

FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps.sh fuzz
	cmake -S . -B fuzz-build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DLINTABO_FUZZ=ON -DLINTABO_TESTS=OFF
	cmake --build fuzz-build -j $(JOBS)
	fuzz/run.sh fuzz-build $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench fuzz-build
