#!/bin/sh
# A compiler that refuses one option: it runs the compiler $REAL_CXX with
# its arguments, unless one of them is $REFUSED_OPTION, which it refuses
# the way a compiler without that conversion does.
for arg; do
	if [ "$arg" = "$REFUSED_OPTION" ]; then
		echo "refusing-compiler: $REFUSED_OPTION is not supported" >&2
		exit 1
	fi
done
exec "$REAL_CXX" "$@"
