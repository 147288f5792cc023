# Sourced by the shell tests.
#
# wait_until tries command...: runs the command every tenth of a second
# until it succeeds, at most tries times; returns 1 if it never does.
wait_until() {
	wait_tries=$1
	shift
	while [ "$wait_tries" -gt 0 ]; do
		"$@" && return 0
		sleep 0.1
		wait_tries=$((wait_tries - 1))
	done
	return 1
}
