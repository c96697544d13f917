# Gridcraft: `make run` builds and starts the program, `make test` builds it and runs every test.
# Both first install the Debian packages that are missing (through sudo when not root).
# `make install`, `make install-user`, `make uninstall`, `make uninstall-user`, `make deb` and
# `make reproducible` are described in the README.

RUN_PACKAGES  := cmake g++ make qt6-base-dev libxcb1-dev libpng-dev fonts-dejavu-core qt6-l10n-tools python3
# The translations: Qt's own texts in each language (its layout direction among them), and a
# font with the Japanese and Chinese glyphs, for the program (the package recommends both) and
# for the tests that show those languages.
L10N_PACKAGES := qt6-translations-l10n fonts-wqy-microhei
TEST_PACKAGES := $(RUN_PACKAGES) xvfb xauth openbox poppler-utils desktop-file-utils appstream shared-mime-info \
                 reuse tumbler dbus-daemon libglib2.0-bin libsm-dev libice-dev python3-gi gir1.2-gnomedesktop-3.0 \
                 bubblewrap weston xwayland qt6-wayland \
                 dbus-bin at-spi2-core python3-pyatspi $(L10N_PACKAGES) orca xdotool clang-format
# What `make deb` runs besides the compiler: dpkg-buildflags and dpkg-shlibdeps (dpkg-dev), file
# (CPack's DEB generator asks it which files are programs), git (the time of the last commit),
# lintian (the check of the package).
DEB_PACKAGES  := $(RUN_PACKAGES) dpkg-dev file git lintian
PACKAGES ?= $(TEST_PACKAGES)
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test build deps clean program install install-user uninstall uninstall-user deb reproducible packages

# The package lists, one per line as "run: ..." and "test: ...": the README's lists are checked
# against them (tests/packaging/check-readme-packages.sh).
packages:
	@echo "run: $(RUN_PACKAGES)"
	@echo "test: $(filter-out $(RUN_PACKAGES),$(TEST_PACKAGES))"
	@echo "deb: $(filter-out $(RUN_PACKAGES),$(DEB_PACKAGES))"

run: program
	cd $(BUILD) && ./gridcraft

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: PACKAGES := $(TEST_PACKAGES)
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDCRAFT_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $$missing; \
	fi

# `make bench` builds the benchmarks in bench/ and runs each one, pinned to two cores when
# taskset is there; each prints its figures next to their floors measured in the same run.
# They run as users run the program: under an X server of their own (Xvfb) and a D-Bus session of
# their own, where bench_startup starts the program on xcb beside the same widgets in stock Qt
# (and on the offscreen platform, named so); the others measure on the offscreen platform.
# They are run by hand, never by `make test`. Qt's warnings about what the offscreen platform
# cannot do (raise a window, and the like) are left out of the tables.
BENCHES := bench_workarea bench_filedialog bench_thumbnailer bench_startup bench_memory
PIN     := $(shell command -v taskset >/dev/null 2>&1 && echo taskset -c 0,1)

# `make translations` brings the translation sources (i18n/*.ts) up to date with the program's
# texts; `make translations-merge` takes the translators' drafts (DRAFTS, JSON) into them.
DRAFTS ?=
.PHONY: translations translations-merge
translations: build
	cmake --build $(BUILD) --target translations_update
translations-merge:
	@test -n "$(DRAFTS)" || { echo "make translations-merge DRAFTS=FOLDER"; exit 2; }
	python3 tools/i18n/translations.py merge $(wildcard $(DRAFTS)/*.json)

.PHONY: bench
bench: build
	@QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='default.warning=false;qt.*.warning=false' \
	tests/support/xvfb-test.sh dbus-run-session -- sh -c 'for b in $(BENCHES); do \
		echo "== $$b"; \
		$(PIN) $(BUILD)/bench/$$b || exit 1; \
	done'

clean:
	rm -rf $(BUILD) $(BUILD)-deb $(BUILD)-again $(SANITIZE_BUILD) $(FUZZ_BUILD)

# ---- Installing: the program and what the desktop needs of it, nothing of the tests -----------
PREFIX   ?= /usr/local
USER_PREFIX := $(HOME)/.local
INSTALL_PREFIX = $(PREFIX)
PROGRAM_TARGETS := gridcraft gridcraft-thumbnailer samples desktop_icons desktop_pages

# The program alone: what `make run` and the installs need. It builds in the same folder and
# configuration as `make test` (the tests are on there when their packages are, see
# cmake/testprerequisites.cmake), so neither rebuilds what the other built.
program: PACKAGES := $(RUN_PACKAGES)
program: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(INSTALL_PREFIX)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS)

# Files go to $(DESTDIR)$(PREFIX); the desktop's caches are brought up to date when the tools are
# there and the files went to their real place.
install: INSTALL_PREFIX := $(PREFIX)
install: program
	DESTDIR="$(DESTDIR)" $(if $(DESTDIR),,$(SUDO)) cmake --install $(BUILD) --prefix $(PREFIX)
	$(if $(DESTDIR),,$(SUDO) sh packaging/refresh-caches.sh $(PREFIX)/share)

install-user: INSTALL_PREFIX := $(USER_PREFIX)
install-user: program
	cmake --install $(BUILD) --prefix $(USER_PREFIX)
	sh packaging/refresh-caches.sh $(USER_PREFIX)/share

# Removes every file an install of this build put there (listed by installing into a scratch
# folder), then the program's own empty folders. The user's models folder is never touched.
uninstall: INSTALL_PREFIX := $(PREFIX)
uninstall: program
	$(if $(DESTDIR),,$(SUDO)) sh packaging/uninstall.sh $(BUILD) $(PREFIX) "$(DESTDIR)"
	$(if $(DESTDIR),,$(SUDO) sh packaging/refresh-caches.sh $(PREFIX)/share)

uninstall-user: INSTALL_PREFIX := $(USER_PREFIX)
uninstall-user: program
	sh packaging/uninstall.sh $(BUILD) $(USER_PREFIX) ""
	sh packaging/refresh-caches.sh $(USER_PREFIX)/share

# ---- The Debian package: gridcraft_VERSION_ARCH.deb in this folder, built with Debian's flags ---
# The same sources give the same package, byte for byte: every time in it is SOURCE_DATE_EPOCH,
# the time of the last commit (or, outside a git checkout, the release date of
# packaging/desktop.cmake), unless it is given.
RELEASE_DATE := $(shell sed -n 's/^set(GRIDCRAFT_RELEASE_DATE \([0-9-]*\))$$/\1/p' packaging/desktop.cmake)
SOURCE_DATE_EPOCH ?= $(shell [ -e .git ] && git log -1 --format=%ct 2>/dev/null || date -u -d '$(RELEASE_DATE)' +%s)
DEB_BUILD := $(BUILD)-deb

# CPack gives the archive's members the rights its own files get, so the umask is set too.
deb: PACKAGES := $(DEB_PACKAGES)
deb: deps
	umask 022; export DEB_BUILD_MAINT_OPTIONS=hardening=+all SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH); \
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DGRIDCRAFT_BUILD_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" && \
	cmake --build $(DEB_BUILD) -j $(JOBS) && \
	rm -f $(DEB_BUILD)/gridcraft_*.deb && \
	(cd $(DEB_BUILD) && cpack -G DEB)
	rm -f gridcraft_*.deb
	cp $(DEB_BUILD)/gridcraft_*.deb .
	lintian --fail-on error,warning gridcraft_*.deb

# Builds the package (make deb), then a second time from a fresh copy of the sources (other folders, other file
# times, the same SOURCE_DATE_EPOCH) and compares it with the one `make deb` made, byte for byte.
reproducible: deb
	sh packaging/check-reproducible.sh $(BUILD)-again $(SOURCE_DATE_EPOCH)

# --- Sanitizers and fuzzing ---------------------------------------------------------------------
# `make sanitize` builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's assertions into build-sanitize/ and runs every suite there (the options
# come from each test's environment).
# `make fuzz FUZZ_SECONDS=600` runs each libFuzzer target in fuzz/ for that long (clang, built in
# build-fuzz/); `make fuzz-ci` runs each for a minute. Corpora grow in build-fuzz/corpus/, the
# committed seeds in fuzz/corpus/ stay as they are; a crash is written to build-fuzz/crashes/.

SANITIZE_BUILD := build-sanitize
FUZZ_BUILD     := build-fuzz
FUZZ_PACKAGES  := clang libclang-rt-14-dev
FUZZ_TARGETS   := fuzz_modelfile fuzz_iconcodec fuzz_filedialog
FUZZ_SECONDS   ?= 600
FUZZ_CI_SECONDS ?= 60
# A target fails when its memory passes this (MB): a run of a few minutes stays near 300 MB, most
# of it AddressSanitizer's quarantine of freed memory; growth with the inputs run is caught here.
FUZZ_RSS_MB    ?= 1024
FUZZ_CI_RSS_MB ?= 448

.PHONY: sanitize fuzz fuzz-ci fuzz-build fuzz-deps

sanitize: PACKAGES := $(TEST_PACKAGES)
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDCRAFT_SANITIZE=ON -DGRIDCRAFT_BUILD_TESTS=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-deps: PACKAGES := $(TEST_PACKAGES)
fuzz-deps: deps
	@missing=$$(for p in $(FUZZ_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $$missing; \
	fi

fuzz-build: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DGRIDCRAFT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
		./fuzz/run $(FUZZ_BUILD) $$t $(FUZZ_SECONDS) $(FUZZ_RSS_MB) || exit 1; \
	done

fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=$(FUZZ_CI_SECONDS) FUZZ_RSS_MB=$(FUZZ_CI_RSS_MB)
# --- end of sanitizers and fuzzing --------------------------------------------------------------
