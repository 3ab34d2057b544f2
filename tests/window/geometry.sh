# Sourced by the real-window tests with $edition set (mirel1 or mirel):
# the captions and client-area rectangles (x y w h) of the windows'
# controls; of her view (Picture2) the part the scroll bars leave uncovered.
if [ "$edition" = mirel1 ]; then
  opening="オープニング"; main_size=765x586
  picture2="56 8 264 548"; vscroll="320 8 17 550"; hscroll="56 556 265 17"
  label1="368 16 321 129"; list1="368 224 321 124"
  command1="344 496 153 73"; command2="368 152 81 73"; command3="448 152 81 73"
  command4="640 504 57 57"; command5="528 152 81 73"; command6="608 152 81 73"
  command7="576 504 57 57"; command8="512 504 57 57"; command9="360 352 89 25"
else
  opening="タイトル"; main_size=611x586
  picture2="8 16 264 544"; vscroll="272 16 17 545"; hscroll="8 560 265 17"
  label1="296 16 305 145"; list1="296 264 305 124"
  command1="296 496 153 73"; command2="296 176 81 73"; command3="384 176 81 73"
  command4="536 512 57 57"; command7="472 512 57 57"; command9="472 176 121 73"
fi

# Where Tab stops in the main window, from the command list on (the list
# has the focus when the window opens).
if [ "$edition" = mirel1 ]; then
  tab_stops=(list select files zoom restart exit talk wardrobe action special)
else
  tab_stops=(list files zoom restart exit talk wardrobe select)
fi
