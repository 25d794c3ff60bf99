# make run | make test | make sanitize | make bench | make fuzz | make install [PREFIX=...] | make package
# Each target installs the Debian packages it lacks, configures, builds and acts.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLINTABO_WERROR=$(WERROR)

PREFIX ?= /usr/local

.PHONY: run test test-asan test-tsan sanitize bench fuzz build install package clean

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

# The solver, cell and command-line tests under AddressSanitizer and UBSan, and the threaded ones (the row
# pool, the solve on threads, stopping a solve in the window and in lintabo-solve) under ThreadSanitizer,
# each in its own build folder with only the targets those tests need. A finding fails the run.
sanitize: test-asan test-tsan

ASAN_TARGETS := simplex_core_tests simplex_exact_tests simplex_integer_tests simplex_record_tests cells_tests \
  lintabo-solve lintabo_solve_tests solve_cli_tests formats_tests
TSAN_TARGETS := simplex_core_tests lintabo-solve lintabo_solve_tests long_solve_tests
# The window's LongSolveStop tests are left out: they click at fixed times into a solve that must still
# run, which TSan's slowdown does not keep to; LongSolve's own tests run the worker solve and its stop.
TSAN_TESTS := ^(RowPool\.|.*SolveOnThreads\.|.*SolveObserverStop\.|SolveObserver\.Stops|cli\.Stop\.|LongSolve\.)
SANITIZE_TIMEOUT ?= 3000
ASAN_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Qt's own event loop in place of GLib's, which is not instrumented either and would need suppressions.
TSAN_ENV := QT_NO_GLIB=1 TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/sanitize/tsan.supp

test-asan:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD)-asan $(CMAKE_FLAGS) -DLINTABO_TESTS=ON -DLINTABO_SANITIZE=address,undefined
	cmake --build $(BUILD)-asan -j $(JOBS) --target $(ASAN_TARGETS)
	cd $(BUILD)-asan && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS) -L asan --timeout $(SANITIZE_TIMEOUT)

test-tsan:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD)-tsan $(CMAKE_FLAGS) -DLINTABO_TESTS=ON -DLINTABO_SANITIZE=thread
	cmake --build $(BUILD)-tsan -j $(JOBS) --target $(TSAN_TARGETS)
	cd $(BUILD)-tsan && $(TSAN_ENV) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)' --timeout $(SANITIZE_TIMEOUT)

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
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-tsan fuzz-build
