# QUILL: `make run` builds and starts the program, `make test` runs the suite.

JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
BUILD       := build
ASAN_BUILD  := build-asan
CLANG_BUILD := build-clang
FUZZ_BUILD  := build-fuzz
FUZZ_SECONDS ?= 60

# Debian packages the build and the tests need (lintian judges the package).
DEPS := g++ cmake make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux \
        groff-base dpkg-dev file lintian time
# clang, and the runtime libraries of its sanitizers and libFuzzer.
CLANG_DEPS := clang libclang-rt-dev
# The print server the tests print through: Debian's CUPS scheduler and its
# clients, without the daemons they recommend (mDNS, colour management,
# printer discovery) that a build machine has no use for.
PRINT_DEPS := cups-daemon cups-client

# Where `make install` puts QUILL: $(DESTDIR)$(PREFIX)/bin and share/.
PREFIX ?= /usr/local

.PHONY: run test setup configure build build-asan build-clang install package bench bench-keys bench-startup fuzz clean

# Only the two programs are built (quill-replay too, which replays a saved
# return's answers), and QUILL starts in returns/ (made when missing,
# ignored by git), which is its drive C:, so that returns are not saved
# among the sources.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quill quill-replay
	@mkdir -p returns
	@cd returns && ../$(BUILD)/quill

# Every test has a time limit of its own (check_timeouts.cmake says which
# has none), so that a test that hangs fails and names itself.
test: build build-asan
	cmake -DBUILD=$(BUILD) -P cmake/check_timeouts.cmake
	cmake -DBUILD=$(ASAN_BUILD) -P cmake/check_timeouts.cmake
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

setup:
	@missing=""; print_missing=""; \
	if command -v dpkg >/dev/null 2>&1; then \
	  for p in $(DEPS) $(EXTRA_DEPS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	  for p in $(PRINT_DEPS); do dpkg -s $$p >/dev/null 2>&1 || print_missing="$$print_missing $$p"; done; \
	fi; \
	if [ -n "$$missing$$print_missing" ]; then \
	  echo "Installing:$$missing$$print_missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; elif command -v sudo >/dev/null 2>&1; then SUDO=sudo; \
	  else echo "Please install these packages:$$missing$$print_missing" >&2; exit 1; fi; \
	  $$SUDO apt-get update -q || exit 1; \
	  if [ -n "$$missing" ]; then DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q $$missing || exit 1; fi; \
	  if [ -n "$$print_missing" ]; then DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q \
	    --no-install-recommends $$print_missing || exit 1; fi; \
	fi

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What is installed and packaged: the two programs and the manual pages.
INSTALLED := quill quill-replay quill_man_pages

# The programs in $(PREFIX)/bin, the manual pages in share/man/man1, the
# README and the examples in share/doc/quill. A build folder already made
# is not set up again, so that `sudo make install` after a build leaves
# the folder to its owner.
install:
	@[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package $(BUILD)/quill_92.2_ARCH.deb (installed in /usr).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/quill_*.deb

build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUILL_SANITIZE=ON -DQUILL_BENCHMARKS=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Everything built with clang++ too, warnings as errors as with g++.
build-clang:
	@$(MAKE) --no-print-directory setup EXTRA_DEPS="$(CLANG_DEPS)"
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)

bench: build
	./$(BUILD)/quill_bench

# The cost of a key on a real terminal: the real program on a raw pty and in tmux.
bench-keys: build
	@$(MAKE) --no-print-directory setup EXTRA_DEPS=python3
	python3 bench/key_cost.py ./$(BUILD)/quill

# What quill-replay costs to start and end, against a C++ hello world built alike.
bench-startup: configure
	cmake --build $(BUILD) -j $(JOBS) --target quill-replay hello_world
	@$(MAKE) --no-print-directory setup EXTRA_DEPS=python3
	python3 bench/startup_cost.py $(BUILD)

# The typed-entry parsers, the data-file reader, then the journals and
# answers files found on disk, under libFuzzer, for FUZZ_SECONDS each. The
# last runs whole returns in memory: an input that takes 10 seconds is a
# hang, and is kept as timeout-*.
fuzz:
	@$(MAKE) --no-print-directory setup EXTRA_DEPS="$(CLANG_DEPS)"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DQUILL_BENCHMARKS=OFF -DQUILL_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quill_fuzz_entry quill_fuzz_data_file quill_fuzz_found_answers
	mkdir -p fuzz/corpus fuzz/corpus_data_file fuzz/corpus_found_answers
	./$(FUZZ_BUILD)/quill_fuzz_entry -max_total_time=$(FUZZ_SECONDS) -max_len=12000 fuzz/corpus fuzz/seeds
	./$(FUZZ_BUILD)/quill_fuzz_data_file -max_total_time=$(FUZZ_SECONDS) -max_len=20000 \
	      fuzz/corpus_data_file fuzz/seeds_data_file
	./$(FUZZ_BUILD)/quill_fuzz_found_answers -max_total_time=$(FUZZ_SECONDS) -max_len=20000 -timeout=10 \
	      fuzz/corpus_found_answers fuzz/seeds_found_answers

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
