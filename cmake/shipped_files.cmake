# The programs look for assets/ and fonts/ beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Inter-Medium.otf Inter-Bold.otf Inter-Black.otf Inter-BlackItalic.otf MaterialIcons-Regular.ttf)
  find_file(FONT_${font} ${font} REQUIRED
            PATH_SUFFIXES share/fonts/opentype/inter share/fonts/truetype/material-design-icons-iconfont)
  file(CREATE_LINK ${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} SYMBOLIC)
endforeach()
