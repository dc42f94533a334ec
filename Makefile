# Front door: `make run` plays, `make test` builds and runs every test (plain and sanitized).
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=

.PHONY: deps release debug asan run test test-plain test-asan bench fuzz clean

deps:
	@scripts/install-deps

build/release/build.ninja:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release

build/debug/build.ninja:
	cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build/asan/build.ninja:
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARINE_SANITIZE=ON

release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

debug: deps build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

run: release
	build/release/tessarine $(ARGS)

test-plain: debug
	cd build/debug && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

test: deps
	$(MAKE) test-plain
	$(MAKE) test-asan

bench: release
	scripts/run-benchmarks

# libFuzzer targets under fuzz/, built with clang into build/fuzz (run e.g. build/fuzz/fuzz_save_json);
# not part of make test.
fuzz:
	@scripts/install-deps clang libclang-rt-dev
	@[ -f build/fuzz/build.ninja ] || CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARINE_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzzers

clean:
	rm -rf build
