# Quick start: `make run` builds and starts Gridwise; `make test` builds and runs every test.
BUILD      ?= build
RELEASE    := $(BUILD)/release
TESTBUILD  := $(BUILD)/test
BENCHBUILD := $(BUILD)/bench
FUZZBUILD  := $(BUILD)/fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX     ?= /usr/local

.PHONY: all run build test bench fuzz install package pictures format names deps test-deps clean

all: build

# Debian packages each part needs; installed when run as root, named otherwise.
deps:
	@bash tools/ensure-deps.sh program
test-deps:
	@bash tools/ensure-deps.sh test

$(RELEASE)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDWISE_TESTS=OFF

build: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

# The program starts in a folder of puzzles of its own, never among the sources.
PUZZLES    ?= $(HOME)/Gridwise
run: build
	@mkdir -p "$(PUZZLES)"
	@echo "Gridwise keeps its puzzles in $(PUZZLES)"
	cd "$(PUZZLES)" && exec "$(abspath $(RELEASE))/gridwise"

# The program and its manual page under PREFIX (bin/gridwise, share/man/man1/gridwise.1).
install: build
	cmake --install $(RELEASE) --prefix $(PREFIX)

# A Debian package of the same files, with its runtime dependencies: build/gridwise_*.deb.
package: build
	@bash tools/ensure-deps.sh package
	cd $(RELEASE) && cpack -G DEB
	cp $(RELEASE)/gridwise_*.deb $(BUILD)/

# The README's pictures, drawn by the program itself: run after a change to what they show.
pictures: build
	@bash tools/ensure-deps.sh test
	bash tools/make-pictures.sh $(RELEASE)/gridwise docs/pictures

# The one layout and the one naming rule (docs/DEVELOPING.md); the tests hold both.
format:
	bash tools/style.sh format
names: $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	bash tools/style.sh check-names $(TESTBUILD)

$(TESTBUILD)/build.ninja: CMakeLists.txt | test-deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIDWISE_SANITIZE=ON -DGRIDWISE_WERROR=ON

test: $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 300
	@bash tools/run-fuzz.sh $(FUZZBUILD)

$(BENCHBUILD)/build.ninja: CMakeLists.txt | test-deps
	cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDWISE_TESTS=OFF -DGRIDWISE_BENCH=ON

bench: $(BENCHBUILD)/build.ninja
	cmake --build $(BENCHBUILD) -j $(JOBS)
	$(BENCHBUILD)/gridwise_bench

clean:
	rm -rf $(BUILD)
