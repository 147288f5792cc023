#!/bin/sh
# Writes a session of n selections, 1 2 3 4 over and over (n a multiple of
# 4), one a line, then 0: the each-policy session n / 4 times.
#
# usage: write-session.sh n file

awk -v n="$1" 'BEGIN { for (i = 0; i < n / 4; i++) print "1\n2\n3\n4"; print "0" }' >"$2"
