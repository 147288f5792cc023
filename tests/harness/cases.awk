# The reader of the tables of cases, for the shell tests; cases.cmake
# says what a table of cases is and reads one for CMake.  Writes each
# case on a line of its own, its fields separated by the byte 037 (the
# unit separator, which `IFS=$(printf '\037') read -r a b ...` splits
# with no field lost where one is empty): the fields of the columns named
# in the variable columns (separated by blanks), in that order, or all of
# them in the header's order.  A table out of shape, or a column named
# that the header lacks, is refused on standard error with the file and
# the line, and with status 1.
#
#   awk -f cases.awk [-v columns='name ...'] table

function refuse(what) {
	print FILENAME ":" FNR ": " what >"/dev/stderr"
	failed = 1
	exit 1
}

BEGIN {
	FS = "\t"
	us = sprintf("%c", 31)
}

/^#/ || $0 == "" { next }

!count {
	for (i = 1; i <= NF; i++) {
		if ($i !~ /^[a-z][a-z0-9_-]*$/)
			refuse("the header's column " i " is '" $i "', not a name of lower-case letters, digits, - and _")
		if ($i in at)
			refuse("the header names the column " $i " twice")
		at[$i] = i
		names = names (i > 1 ? ", " : "") $i
	}
	count = NF
	wanted = split(columns == "" ? names : columns, want, /[ ,]+/)
	for (i = 1; i <= wanted; i++) {
		if (!(want[i] in at))
			refuse("the header (" names ") has no column " want[i])
		pick[i] = at[want[i]]
	}
	next
}

NF != count {
	refuse(NF " fields, where the header names " count " (" names "), separated by tabs")
}

{
	line = $pick[1]
	for (i = 2; i <= wanted; i++)
		line = line us $pick[i]
	print line
}

END {
	if (!failed && !count) {
		print FILENAME ": no header line naming the columns" >"/dev/stderr"
		exit 1
	}
}
