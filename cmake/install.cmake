# The program finds its data at ../share/velmora from its own folder, so the installed tree can be moved.

install(TARGETS velmora DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/velmora)
install(DIRECTORY kit/data/ DESTINATION share/velmora-kit)
install(FILES app/velmora.desktop DESTINATION share/applications)
install(FILES data/icons/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velmora.svg)
