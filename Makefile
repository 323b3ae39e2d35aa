# Set-up, build, run and test TarnVale on Debian 12. Every target first installs
# whatever Debian packages are missing (scripts/setup.sh), so a fresh machine needs
# nothing else; a second run skips what is already done.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARNVALE_WERROR=ON
# The core, the command-line tool and their tests once more under the address and
# undefined-behaviour sanitizers, with the fuzz targets replaying their saved inputs.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVALE_WERROR=ON -DTARNVALE_GUI=OFF \
	-DTARNVALE_SANITIZE=address,undefined
# libFuzzer binaries (clang); `make fuzz` runs each for FUZZ_SECONDS on a copy of the
# saved inputs, so what it finds stays in FUZZ_DIR until a fault is worth keeping.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= xml_document txt_corpus xml_corpus position_list search_pattern workspace_load job_load \
	exception_list context_reader token_lines

.PHONY: setup configure build run test test-sanitize fuzz bench clean install uninstall

setup:
	@bash scripts/setup.sh

configure: setup
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/tarnvale

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout 600 -j2
	$(MAKE) test-sanitize

test-sanitize: setup
	@[ -f $(SANITIZE_DIR)/build.ninja ] || cmake -S . -B $(SANITIZE_DIR) -G Ninja $(SANITIZE_FLAGS)
	cmake --build $(SANITIZE_DIR) --target core_tests cli_tests fuzz_replays
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure --timeout 900 -j2

fuzz:
	@bash scripts/setup.sh --fuzz
	@[ -f $(FUZZ_DIR)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVALE_GUI=OFF -DTARNVALE_FUZZ=ON \
		-DTARNVALE_SANITIZE=address,undefined
	cmake --build $(FUZZ_DIR) --target fuzzers
	@for name in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$name && cp -n tests/fixtures/fuzz/$$name/* $(FUZZ_DIR)/corpus/$$name/; \
		$(FUZZ_DIR)/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/$$name- \
			$(FUZZ_DIR)/corpus/$$name || exit 1; \
	done

bench: build
	$(BUILD_DIR)/bench/tarnvale_bench
	[ ! -x $(BUILD_DIR)/bench/tarnvale_gui_bench ] || $(BUILD_DIR)/bench/tarnvale_gui_bench

clean:
	rm -rf $(BUILD_DIR)

# Installs the programs, the man page of tarnvale-cli, the desktop entry and the icons
# under PREFIX (DESTDIR honoured for packaging). CMake records every installed file in
# the build folder's install_manifest.txt, which `make uninstall` removes again. The
# manifest names the files without DESTDIR, so uninstalling a staged install needs the
# same DESTDIR; without it the files of a real install under PREFIX would go instead.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall:
	@[ -f $(BUILD_DIR)/install_manifest.txt ] || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt | xargs -d '\n' rm -fv
	rm -f $(BUILD_DIR)/install_manifest.txt
