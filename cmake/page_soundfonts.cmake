# SPDX-License-Identifier: GPL-2.0-or-later
# The page's soundfont comes in parts, each cut from the whole one
# (tools/sf2cut) for a group of tunes: one tune (NN) or a range of them
# (NN-NN), every tune in one group. The page downloads them in this order,
# each once the one before it is in, and a tune plays once its own part is.
# The title tune's part, a fifth of the music's bytes, comes first, so that
# the title tune sounds early on a slow link. The other tunes are first asked
# for on the main menu, after the title's pause and the notice page; a quick
# choice there waits a few seconds for their part on a slow link. Cut one
# for each of those tunes, most parts would be smaller to wait for (but tune
# 8's alone is most of their bytes), and all of them half as much again to
# download, since the tunes share their drums and instruments.
set(CORVALET_PAGE_SOUNDFONT_GROUPS 01 02-13)
