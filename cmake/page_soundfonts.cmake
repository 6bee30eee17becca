# SPDX-License-Identifier: GPL-2.0-or-later
# The page's soundfont comes in parts, each cut from the whole one
# (tools/sf2cut) for a group of tunes: one tune (NN) or a range of them
# (NN-NN), every tune in one group. The page downloads them in this order,
# each once the one before it is in, and a tune plays once its own part is.
# The title tune's part (a fifth of all the music's bytes) comes first, so
# that the title tune sounds early on a slow link; the others' tunes are
# first asked for after the title, the notice page and a choice on the main
# menu, by when their part has mostly come. Cut one for each tune, they
# would be smaller to wait for, but more to download in all: most of them
# share their drums and their instruments' samples.
set(CORVALET_PAGE_SOUNDFONT_GROUPS 01 02-13)
