# Front door for people and CI: every target first installs what is missing.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The window tests spend most of their time waiting on their event loops, so two run per core.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))
PREFIX ?= /usr/local

# Ninja for a new build folder; one configured earlier keeps the generator it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: all deps configure build run test test-suite test-asan test-tsan fuzz fuzz-smoke bench install package clean format

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(call generator,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/zorvik

# Lays out the C++ code as .clang-format says; the suite's format_check fails until it is.
format: deps
	scripts/format

# The whole check, as CI runs it: the suite, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
test: test-suite test-asan fuzz-smoke

# The suite alone, on the release build: the quick check while working.
test-suite: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer; the first report
# fails its test. The leak suppressions (leaks inside Qt and system libraries only) are in
# tests/sanitizers. Built with clang, which compiles the instrumented tree in 40 % less time than
# gcc (285 s against 491 s on two cores); the release build and its suite keep gcc.
ASAN_BUILD_DIR ?= build-asan
SANITIZER_FILES := $(CURDIR)/tests/sanitizers
test-asan: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD_DIR) $(call generator,$(ASAN_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_SANITIZER=address
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	  LSAN_OPTIONS=suppressions=$(SANITIZER_FILES)/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(TEST_JOBS)

# ThreadSanitizer over what runs on more than one thread: the engine, zorvik-calc and the
# main window's Calculate command, whose worker hands its results over through g_calcRunning
# (its own tests, and a shorter random session with a calculation every few dozen actions).
# Qt is not instrumented, so its own locking is invisible to the sanitizer: accesses made
# inside such libraries are not reported (ignore_noninstrumented_modules); ours always are.
TSAN_BUILD_DIR ?= build-tsan
TSAN_TARGETS := zorvik-engine-tests zorvik-calc zorvik_cli_tests app_main_window_tests
TSAN_OPTIONS_ALL := halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD_DIR) $(call generator,$(TSAN_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_SANITIZER=thread
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD_DIR) && export TSAN_OPTIONS=$(TSAN_OPTIONS_ALL) QT_QPA_PLATFORM=offscreen && \
	  bin/zorvik-engine-tests && bin/zorvik_cli_tests && bin/app_main_window_tests MainCalculateTest && \
	  bin/app_main_window_tests RandomSessionTest -actions 500

# Each libFuzzer target for FUZZ_SECONDS, built with clang; what a run finds is in
# $(FUZZ_BUILD_DIR)/artifacts, the inputs it learnt in $(FUZZ_BUILD_DIR)/corpus.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) $(call generator,$(FUZZ_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_SANITIZER=fuzzer
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target zorvik_fuzzers
	fuzz/run-fuzzers $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=30

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zorvik-bench
	$(BUILD_DIR)/bin/zorvik-bench

# PREFIX chooses where the programs go; DESTDIR stages the whole tree below another root.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package zorvik_<version>_<arch>.deb, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(TSAN_BUILD_DIR) $(FUZZ_BUILD_DIR)
