# Sourced by the web build's scripts: Debian's emscripten with a private,
# unfrozen cache in the build tree (the system one is frozen and lacks
# libraries), and node finding Debian's own node modules (acorn).
# Needs $web_dir, the build tree.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_FROZEN_CACHE=
export EM_CACHE=$web_dir/em-cache
mkdir -p "$EM_CACHE"
