# Two commands matter: `make run` plays the game, `make test` runs every test.
# Both first install whatever Debian packages this machine lacks (`make deps`).

BUILD      ?= build
BUILD_TYPE ?= Release
JOBS       ?= $(shell nproc)
# Extra options for `make run` (the window plays the game; headless, the autoplay bot).
RUN_ARGS   ?=

PACKAGES := cmake g++ make pkg-config ccache \
	libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	libsqlite3-dev libpugixml-dev libbullet-dev librecast-dev \
	libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libstb-dev libtinygltf-dev fonts-dejavu-core \
	xvfb xauth libgl1-mesa-dri \
	python3 python3-numpy python3-pil espeak-ng sox clang-format dpkg-dev

# Only for bench/traffic/compare_sumo.sh (`make bench-deps`); not needed to build or test.
BENCH_PACKAGES := sumo

# The checked builds live beside the normal one.
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD     ?= build-fuzz
FUZZ_SECONDS   ?= 60
SOAK_SEED      ?= 1
CTEST_ARGS     ?=

.PHONY: deps bench-deps configure build run test bench models screenshots bench-frames clean test-sanitize fuzz soak format format-check \
	deps-web web serve-web test-web package test-package

deps:
	@tools/deps.sh $(PACKAGES)

bench-deps:
	@tools/deps.sh $(BENCH_PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run.sh $(BUILD)/tanker $(RUN_ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test and scenario again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@test -f $(SANITIZE_BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKER_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# Each fuzz target searches for FUZZ_SECONDS (clang and libFuzzer).
fuzz: deps
	tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# The store crash test with 1,000 kills, then the monkey soak: a million fixed steps of
# seeded random play on the gameplay fixtures, and on the game's own gameplay scene.
soak: build
	cd $(BUILD) && TANKER_STORE_KILLS=1000 ./tanker_tests --gtest_filter='StoreCrashTest.*'
	$(BUILD)/tanker_soak --steps 1000000 --seed $(SOAK_SEED) --content tests/fixtures/driving --scene DrivingGameplay
	$(BUILD)/tanker_soak --steps 1000000 --seed $(SOAK_SEED) --content content --scene Gameplay

bench: build
	$(BUILD)/tanker_bench

# The models of content/models and the loader's test models, made again by their scripts.
# Debian's python3 has numpy and Pillow (python3-numpy, python3-pil).
PYTHON ?= /usr/bin/python3
models: deps
	$(PYTHON) tools/models/make_models.py
	$(PYTHON) tools/models/make_fixtures.py
	$(PYTHON) tools/gameplay/generate.py
	$(PYTHON) tools/menus/generate.py

# The README's pictures and frame times, drawn by the game itself on a virtual display.
XVFB := xvfb-run -a -s "-screen 0 1280x720x24"
screenshots: build
	mkdir -p docs
	$(XVFB) $(BUILD)/tanker --scene Demo --seconds 3 --screenshot docs/demo.png
	$(XVFB) $(BUILD)/tanker --scene tests/fixtures/render/driving.json --seconds 1 --screenshot docs/driving.png
	tools/menus/shots/take.sh $(BUILD)/tanker docs $(XVFB)
	@# The autoplay's frames: N seconds of game time into a run from a fresh profile.
	for shot in menu:7.8 showroom:8.4 missions:9.3 intro:20 win:78.2 stop:190.2 traffic:360; do \
	  $(XVFB) $(BUILD)/tanker --autoplay --screenshot docs/autoplay_$${shot%%:*}.png --seconds $${shot##*:} || exit 1; \
	done
	@# A new player's first minutes: mission 1's hints, the route's turn sign, the pause and fail screens.
	$(XVFB) $(BUILD)/tanker --autoplay-mission 1 --screenshot docs/hint_walk.png --seconds 26
	$(XVFB) $(BUILD)/tanker --autoplay-mission 1 --screenshot docs/hint_drive.png --seconds 36
	$(XVFB) $(BUILD)/tanker --autoplay-mission 2 --screenshot docs/route_turn.png --seconds 44
	$(XVFB) $(BUILD)/tanker --scenario tests/layout/pause.scenario --screenshot docs/pause_keys.png
	$(XVFB) $(BUILD)/tanker --scenario tests/layout/fail.scenario --screenshot docs/fail_screen.png
	@# The places of the missions: NAME:MISSION:SECONDS into that mission's autoplay.
	for shot in toll:2:14 accident:5:25 gas:5:60 fuel:3:15.5 fuel_stream:3:19; do \
	  name=$${shot%%:*}; rest=$${shot#*:}; \
	  $(XVFB) $(BUILD)/tanker --autoplay-mission $${rest%%:*} --screenshot docs/look_$$name.png --seconds $${rest#*:} || exit 1; \
	done

bench-frames: build
	$(XVFB) $(BUILD)/tanker --scene tests/fixtures/render/driving.json --bench-frames 600
	@# The city with the truck standing, on each graphics setting (kept in a scratch profile).
	profile=$$(mktemp -d) && for q in high low; do \
	  $(XVFB) $(BUILD)/tanker --profile $$profile --graphics $$q --scene Gameplay --bench-frames 600 || exit 1; \
	done; rm -rf $$profile

clean:
	rm -rf $(BUILD)

# The house style (`.clang-format`): `make format` rewrites the C++ sources, `make format-check`
# lists the files that differ from it and fails.
FORMAT_FILES = git ls-files '*.cpp' '*.h'
format: deps
	$(FORMAT_FILES) | xargs clang-format -i
format-check: deps
	@$(FORMAT_FILES) | xargs clang-format --dry-run -Werror

# The browser build (build-web/): the libraries compiled to wasm once from Debian's sources
# (cached in build-web/deps), then the game; `make serve-web` serves it on localhost and
# `make test-web` plays it in headless Chromium.
WEB_BUILD    ?= build-web
WEB_PORT     ?= 8765
WEB_PACKAGES := emscripten chromium nodejs dpkg-dev tcl python3 curl fonts-dejavu-core
deps-web:
	@tools/deps.sh $(WEB_PACKAGES)
	@command -v npm > /dev/null || tools/deps.sh npm
web: deps-web
	NODE_PATH=/usr/share/nodejs tools/web/build_deps.sh $(WEB_BUILD)/deps $(JOBS)
	@test -f $(WEB_BUILD)/game/CMakeCache.txt || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD)/game \
	  -DCMAKE_BUILD_TYPE=Release -DTANKER_WEB_DEPS=$(CURDIR)/$(WEB_BUILD)/deps/prefix
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)/game -j $(JOBS)
	@echo "The page is in $(WEB_BUILD)/game/site"
serve-web: web
	@echo "Serving the game at http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server -d $(WEB_BUILD)/game/site $(WEB_PORT) --bind 127.0.0.1
test-web: web
	tools/web/test_web.sh $(WEB_BUILD)

# The desktop package: build/package/tanker_VERSION_ARCH.deb; `make test-package` installs it
# into a temporary root and plays a mission with the installed binary from another folder.
package: build
	cd $(BUILD) && cpack -G DEB
test-package: package
	tools/package_test.sh $(BUILD)/package
