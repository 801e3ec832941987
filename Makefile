# Thin entry point over the CMake presets; the build itself lives in CMake.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PICTURES := build/pictures

.PHONY: run test setup build-release build-debug test-debug format format-check pictures

run: setup build-release pictures
	cd $(PICTURES) && exec ../release/window/quendelhof

test: setup format-check test-debug

setup:
	@bash scripts/setup.sh

build-release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-debug:
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

pictures: build-release
	build/release/pictures/draw-pictures $(PICTURES)

test-debug: build-debug
	ctest --preset debug -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror
