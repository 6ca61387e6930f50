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
	libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libstb-dev fonts-dejavu-core \
	xvfb xauth libgl1-mesa-dri \
	python3 espeak-ng sox

.PHONY: deps configure build run test bench screenshots bench-frames clean

deps:
	@tools/deps.sh $(PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run.sh $(BUILD)/tanker $(RUN_ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/tanker_bench

# The README's pictures and frame times, drawn by the game itself on a virtual display.
XVFB := xvfb-run -a -s "-screen 0 1280x720x24"
screenshots: build
	mkdir -p docs
	$(XVFB) $(BUILD)/tanker --scene Demo --seconds 3 --screenshot docs/demo.png
	$(XVFB) $(BUILD)/tanker --scene tests/fixtures/render/driving.json --seconds 1 --screenshot docs/driving.png
	tools/menus/shots/take.sh $(BUILD)/tanker docs $(XVFB)
	@# The autoplay's frames: N seconds of game time into a run from a fresh profile.
	for shot in menu:7.8 showroom:8.4 missions:9.3 intro:20 win:78.2 stop:190.2 traffic:378; do \
	  $(XVFB) $(BUILD)/tanker --autoplay --screenshot docs/autoplay_$${shot%%:*}.png --seconds $${shot##*:} || exit 1; \
	done

bench-frames: build
	$(XVFB) $(BUILD)/tanker --scene tests/fixtures/render/driving.json --bench-frames 600

clean:
	rm -rf $(BUILD)
