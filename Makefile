# Thin entry point over the CMake presets; the build itself lives in CMake.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PICTURES := build/pictures

.PHONY: run test windows-tests-and-tidy run-windows-tests setup build-release build-debug build-sanitize build-windows test-debug test-sanitize test-windows tidy \
	format format-check pictures package screenshot stats fuzz-smoke windows screenshot-windows \
	build-web-tests test-web web run-web screenshot-web

# The program reads its pictures from its working directory.
run: pictures
	@[ -n "$${DISPLAY}$${WAYLAND_DISPLAY}" ] || { echo "make run: no display (DISPLAY is not set)" >&2; exit 1; }
	cd $(PICTURES) && exec $(CURDIR)/build/release/window/quendelhof

# Every check, then one line that adds up what ran. A tool that a test needs and that is missing
# fails the run here; only a script run by hand may skip (scripts/lib/require.sh).
test: export QUENDELHOF_ALLOW_SKIP :=
test: setup format-check test-debug test-web test-sanitize build-windows windows-tests-and-tidy fuzz-smoke
	@bash scripts/test-summary.sh

# The Windows tests mostly wait for wine's windows while clang-tidy keeps both processors busy;
# side by side the two take little more than clang-tidy alone.
windows-tests-and-tidy: build-windows build-debug
	$(MAKE) --no-print-directory -j 2 --output-sync=target run-windows-tests tidy

setup:
	@bash scripts/setup.sh

build-release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-debug: setup
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

pictures: build-release
	build/release/pictures/draw-pictures $(PICTURES)

# The Debian package, in build/release/.
package: build-release
	cmake --build --preset release --target package

# The README's screenshot, taken on a private X server.
screenshot: build-release
	bash scripts/screenshot.sh build/release docs/screenshot.png

# The README's figures of the card method beside dice, from a fixed seed so they can be checked.
STATS_SEED := 20261216
STATS_TABLES := 1000000
stats: build-release
	build/release/stats/quendelhof-stats --tables $(STATS_TABLES) --seed $(STATS_SEED) \
		--markdown docs/stats.md --plot docs/stats.png

test-debug: build-debug
	ctest --preset debug -j $(JOBS) --output-junit ctest-results.xml

# The Windows program and its tests, cross-built with mingw-w64 and run under wine; its icon is
# drawn by the debug build's picture tool.
build-windows: build-debug
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS)

test-windows: build-windows run-windows-tests

run-windows-tests:
	ctest --preset windows -j $(JOBS) --output-junit ctest-results.xml

VERSION := $(shell sed -n 's/^project.quendelhof VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# What a Windows user downloads, in build/: the per-user installer and the portable zip, from the
# release build of the Windows program, its pictures drawn by the Linux build's tool.
windows: build-release build-debug
	cmake --preset windows-release >/dev/null
	cmake --build --preset windows-release -j $(JOBS) --target quendelhof
	bash scripts/windows-package.sh --exe build/windows-release/window/quendelhof.exe \
		--draw-pictures build/release/pictures/draw-pictures --version $(VERSION) \
		--icon build/windows-release/resources/pictures/quendelhof.ico --out build

# The Windows window beside the Linux one in docs/, taken under wine after a real table.
screenshot-windows: windows
	bash scripts/e2e-windows.sh --program build/windows-release/window/quendelhof.exe \
		--checker build/debug/tests/e2e/window-checker \
		--draw-pictures build/release/pictures/draw-pictures --screenshot docs/screenshot-windows.png

# The browser build with Emscripten: the engine's and the reader's tests under Node, the tests of
# real controls in headless Chromium.
build-web-tests: setup
	cmake --preset web-tests >/dev/null
	cmake --build --preset web-tests -j $(JOBS)

test-web: build-web-tests web
	ctest --preset web-tests -j $(JOBS) --output-junit ctest-results.xml

# The page, a static site in build/web/: the browser's release build of the program, the
# toolkit's stylesheet, the manifest and service worker, and the picture set and icons drawn by
# the Linux build's tool.
web: build-debug
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS) --target quendelhof
	bash scripts/web-site.sh --program build/web-release/window \
		--draw-pictures build/debug/pictures/draw-pictures --version $(VERSION) --out build/web

# The page's pictures in docs/, on a desktop and on a phone, taken in headless Chromium after a
# real table.
screenshot-web: web
	node scripts/web/screenshot.mjs build/web docs/screenshot-web.png desktop
	node scripts/web/screenshot.mjs build/web docs/screenshot-web-phone.png phone

# Serves build/web/ on 127.0.0.1 and prints the address to open.
run-web: web
	bash scripts/serve-web.sh build/web

build-sanitize: setup
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

# Unit and window tests again under AddressSanitizer, UndefinedBehaviorSanitizer and leak checks;
# the end-to-end runs (label e2e) already ran against the debug build.
test-sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS) -LE e2e --output-junit ctest-results.xml

tidy: build-debug
	bash scripts/tidy.sh build/debug

# The bitmap reader under libFuzzer for a minute (skipped without clang++); longer: fuzz/fuzz.sh 1200
fuzz-smoke:
	bash fuzz/fuzz.sh 60

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror
