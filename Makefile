# Set-up, build, run and test TarnVale on Debian 12. Every target first installs
# whatever Debian packages are missing (scripts/setup.sh), so a fresh machine needs
# nothing else; a second run skips what is already done.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARNVALE_WERROR=ON

.PHONY: setup configure build run test bench clean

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

bench: build
	$(BUILD_DIR)/bench/tarnvale_bench

clean:
	rm -rf $(BUILD_DIR)
