# Headless Chromium for the tests of the pages, sourced by their scripts:
# browse runs "$chromium" with the arguments given, with a profile and a
# home of its own under "$work", nothing fetched, and its messages added
# to "$work/chromium.log"; its standard output is the caller's.  Its
# sandbox cannot start as root.
browse() {
	set -- --headless --disable-gpu --disable-quic --no-first-run \
	    --disable-background-networking --disable-component-update \
	    --disable-sync --user-data-dir="$work/profile" "$@"
	[ "$(id -u)" = 0 ] && set -- --no-sandbox "$@"
	HOME=$work/home XDG_CONFIG_HOME=$work/home XDG_CACHE_HOME=$work/home \
	    "$chromium" "$@" 2>>"$work/chromium.log"
}
