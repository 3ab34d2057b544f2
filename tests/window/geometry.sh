# Sourced by the real-window tests with $program, $edition and $probe set:
# the windows' captions and sizes and the main window's control rectangles
# (x y w h), read from the scenario driver's dump so that the tests aim
# where the program draws; of her view (Picture2) the part the scroll bars
# leave uncovered.
geometry_dump=$(mktemp)
printf 'start\nclick Form3\ndump\n' | QT_QPA_PLATFORM=offscreen "$program-script" >"$geometry_dump" 2>/dev/null ||
  { echo "the scenario driver could not tell the windows' geometry" >&2; exit 1; }
geometry() {   # PATH → the value, nothing where the dump has none
  local value
  value=$("$probe" json "$geometry_dump" 1 "$1" 2>/dev/null) || return 0
  tr ',' ' ' <<<"$value"
}
opening=$(geometry windows.Form3.caption)
main_caption=$(geometry windows.Form1.caption)
main_size=$(geometry windows.Form1.size | tr ' ' x)
for control in Label1 List1 VScroll1 HScroll1 Command1 Command2 Command3 Command4 Command5 Command6 Command7 \
               Command8 Command9; do
  declare "${control,,}=$(geometry "controls.$control.rect")"   # empty where the edition has none
done
read -r view_x view_y _ <<<"$(geometry controls.Picture2.rect)"
picture2="$view_x $view_y $(( ${vscroll1%% *} - view_x )) $(( $(cut -d' ' -f2 <<<"$hscroll1") - view_y ))"
vscroll=$vscroll1; hscroll=$hscroll1
rm -f "$geometry_dump"

# Where Tab stops in the main window, in reading order (the first, the
# talk button, has the focus when the window opens).
if [ "$edition" = mirel1 ]; then
  tab_stops=(talk wardrobe action special list select files zoom restart exit)
else
  tab_stops=(talk wardrobe select list files zoom restart exit)
fi
