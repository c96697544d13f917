# Gridcraft: `make run` builds and starts the program, `make test` builds it and runs every test.
# Both first install the Debian packages that are missing (through sudo when not root).

PACKAGES := cmake g++ make qt6-base-dev libxcb1-dev xvfb xauth openbox poppler-utils fonts-dejavu-core
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test build deps clean

run: build
	cd $(BUILD) && ./gridcraft

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD)

# --- Sanitizers and fuzzing ---------------------------------------------------------------------
# `make sanitize` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every suite there (the options come from each test's environment).
# `make fuzz FUZZ_SECONDS=600` runs each libFuzzer target in fuzz/ for that long (clang, built in
# build-fuzz/); `make fuzz-ci` runs each for a minute. Corpora grow in build-fuzz/corpus/, the
# committed seeds in fuzz/corpus/ stay as they are; a crash is written to build-fuzz/crashes/.

SANITIZE_BUILD := build-sanitize
FUZZ_BUILD     := build-fuzz
FUZZ_PACKAGES  := clang libclang-rt-14-dev
FUZZ_TARGETS   := fuzz_modelfile fuzz_iconcodec fuzz_filedialog
FUZZ_SECONDS   ?= 600
FUZZ_CI_SECONDS ?= 60

.PHONY: sanitize fuzz fuzz-ci fuzz-build fuzz-deps

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDCRAFT_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-deps: deps
	@missing=$$(for p in $(FUZZ_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

fuzz-build: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DGRIDCRAFT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
		./fuzz/run $(FUZZ_BUILD) $$t $(FUZZ_SECONDS) || exit 1; \
	done

fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=$(FUZZ_CI_SECONDS)
# --- end of sanitizers and fuzzing --------------------------------------------------------------
