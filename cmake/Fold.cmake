# Names that look alike: a name folded to one case beyond ASCII, and the
# combining marks that would let two names differ only in how a letter
# is typed.  Included by Slips.cmake, whose bytes and code points it uses.

# The lead bytes of the letters that disk_fold() folds beyond ASCII
# (U+00C0 to U+04FF), and of the marks that disk_combining() finds.
foreach(code 130 131 132 135 153 154 170 171 183 184 195 211 226 227)
  string(ASCII ${code} disk_byte_${code})
endforeach()
set(disk_fold_lead "[${disk_byte_195}-${disk_byte_211}]")
string(CONCAT disk_combining_lead
  "[${disk_byte_195}-${disk_byte_211}]|"
  "${disk_byte_225}[${disk_byte_132}-${disk_byte_135}${disk_byte_170}${disk_byte_171}${disk_byte_183}]|"
  "${disk_byte_226}${disk_byte_131}|${disk_byte_239}${disk_byte_184}|"
  "${disk_byte_227}${disk_byte_130}[${disk_byte_153}${disk_byte_154}]")

# Sets out to the lower-case code point of a letter code, for the pairs
# of Latin-1, Latin Extended-A, Greek and Cyrillic; a letter without a
# pair is its own.  Where one letter has two lower-case forms (ς and σ,
# ı, İ and i, ſ and s) all fold alike.
function(disk_fold_letter out code)
  set(c ${code})
  if((c GREATER_EQUAL 0xC0 AND c LESS_EQUAL 0xDE AND NOT c EQUAL 0xD7)
      OR (c GREATER_EQUAL 0x391 AND c LESS_EQUAL 0x3A9 AND NOT c EQUAL 0x3A2)
      OR (c GREATER_EQUAL 0x410 AND c LESS_EQUAL 0x42F))
    math(EXPR c "${c} + 32")
  elseif(c EQUAL 0x130 OR c EQUAL 0x131)
    set(c 0x69)
  elseif(c EQUAL 0x17F)
    set(c 0x73)
  elseif(c EQUAL 0x178)
    set(c 0xFF)
  elseif(c EQUAL 0x3C2)
    set(c 0x3C3)
  elseif(c EQUAL 0x386)
    set(c 0x3AC)
  elseif(c GREATER_EQUAL 0x388 AND c LESS_EQUAL 0x38A)
    math(EXPR c "${c} + 37")
  elseif(c EQUAL 0x38C)
    set(c 0x3CC)
  elseif(c EQUAL 0x38E OR c EQUAL 0x38F)
    math(EXPR c "${c} + 63")
  elseif(c GREATER_EQUAL 0x400 AND c LESS_EQUAL 0x40F)
    math(EXPR c "${c} + 80")
  elseif(c EQUAL 0x4C0)
    set(c 0x4CF)
  else()
    math(EXPR odd "${c} % 2")
    # The pairs that go capital, small, capital, small: the capital even
    # in most runs, odd in the others.
    if(((c GREATER_EQUAL 0x100 AND c LESS_EQUAL 0x137)
          OR (c GREATER_EQUAL 0x14A AND c LESS_EQUAL 0x177)
          OR (c GREATER_EQUAL 0x460 AND c LESS_EQUAL 0x481)
          OR (c GREATER_EQUAL 0x48A AND c LESS_EQUAL 0x4BF)
          OR (c GREATER_EQUAL 0x4D0 AND c LESS_EQUAL 0x4FF)) AND odd EQUAL 0)
      math(EXPR c "${c} + 1")
    elseif(((c GREATER_EQUAL 0x139 AND c LESS_EQUAL 0x148)
          OR (c GREATER_EQUAL 0x179 AND c LESS_EQUAL 0x17E)
          OR (c GREATER_EQUAL 0x4C1 AND c LESS_EQUAL 0x4CE)) AND odd EQUAL 1)
      math(EXPR c "${c} + 1")
    endif()
  endif()
  math(EXPR c "${c}")
  set(${out} ${c} PARENT_SCOPE)
endfunction()

# Sets out to text folded to one case, for telling whether two names
# differ only in case: ASCII's letters and, beyond them, those that
# disk_fold_letter() folds, each written as its code point.  The result
# is for comparing, not for showing.
function(disk_fold out text)
  string(TOLOWER "${text}" text)
  if(NOT text MATCHES "${disk_fold_lead}")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "${disk_utf8_wide}|[^${disk_byte_128}-${disk_byte_255}]+|${disk_high}"
    pieces "${text}")
  set(folded "")
  foreach(piece IN LISTS pieces)
    if(piece MATCHES "^${disk_fold_lead}")
      disk_code_point(code "${piece}")
      disk_fold_letter(code ${code})
      if(code LESS 128)
        string(ASCII ${code} letter)
        string(APPEND folded "${letter}")
      else()
        string(APPEND folded "${disk_byte_1}${code}${disk_byte_1}")
      endif()
    else()
      string(APPEND folded "${piece}")
    endif()
  endforeach()
  set(${out} "${folded}" PARENT_SCOPE)
endfunction()

# Sets out to the first combining mark of text, a mark that a letter
# before it takes (an accent typed apart from its letter, a conjoining
# Hangul vowel or final, a kana's voicing mark), or to "".
function(disk_combining out text)
  set(found "")
  if(text MATCHES "${disk_combining_lead}")
    string(REGEX MATCHALL "${disk_utf8_wide}" wide "${text}")
    foreach(character IN LISTS wide)
      disk_code_point(c "${character}")
      if((c GREATER_EQUAL 0x300 AND c LESS_EQUAL 0x36F)
          OR (c GREATER_EQUAL 0x1161 AND c LESS_EQUAL 0x11FF)
          OR (c GREATER_EQUAL 0x1AB0 AND c LESS_EQUAL 0x1AFF)
          OR (c GREATER_EQUAL 0x1DC0 AND c LESS_EQUAL 0x1DFF)
          OR (c GREATER_EQUAL 0x20D0 AND c LESS_EQUAL 0x20FF)
          OR (c GREATER_EQUAL 0xFE20 AND c LESS_EQUAL 0xFE2F)
          OR c EQUAL 0x3099 OR c EQUAL 0x309A)
        set(found "${character}")
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
