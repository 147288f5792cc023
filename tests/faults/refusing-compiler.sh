#!/bin/sh
# A compiler that refuses one option: it runs the compiler $REAL_CXX with
# its arguments, unless one of them is $REFUSED_OPTION, which it refuses
# the way a compiler without that conversion does.  With REFUSED_HOW set
# to ignore, it refuses it as MSVC refuses an option it does not know: a
# warning, and the compile goes on without it.
ignored=false
for arg; do
	shift
	if [ "$arg" = "$REFUSED_OPTION" ]; then
		if [ "${REFUSED_HOW:-}" != ignore ]; then
			echo "refusing-compiler: $REFUSED_OPTION is not supported" >&2
			exit 1
		fi
		ignored=true
		continue
	fi
	set -- "$@" "$arg"
done
if $ignored; then
	echo "refusing-compiler: warning: ignoring unknown option '$REFUSED_OPTION'" >&2
fi
exec "$REAL_CXX" "$@"
