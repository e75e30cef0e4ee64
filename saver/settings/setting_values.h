#pragma once

// What the numbers of the choice settings mean. The record keeps each number as it was
// stored (the registry may hold any), and every reader compares it with these names; the
// configuration pages' radio groups use the same numbers as their button indexes.

// `Change`: when the picture changes.
enum ChangeMode { CHANGE_NEVER = 0, CHANGE_AFTER_SECONDS = 1, CHANGE_AT_EACH_RUN = 2 };

// `FileMode`: where the pictures come from; any number but the directory's and My Photos' is
// the list. My Photos shows the pictures the import made from the photo folders.
enum PictureSource { SOURCE_FILE_LIST = 0, SOURCE_DIRECTORY = 1, SOURCE_MY_PHOTOS = 2 };

// `DirChangeMode`: the order of a directory's pictures; any number but the two random ones is
// alphabetical. Random draws afresh at every change; random once shows every picture once in
// a shuffled round before any comes again.
enum FolderOrder { ORDER_ALPHABETICAL = 0, ORDER_RANDOM = 1, ORDER_RANDOM_ONCE = 2 };

// `ListChangeMode`: the order of the file list; any number but random once is the list's own.
enum ListOrder { LIST_IN_ORDER = 0, LIST_RANDOM_ONCE = 1 };

// `Movement`: how the picture moves; an unknown number keeps it centred.
enum MovementMode { MOVEMENT_FLOAT = 0, MOVEMENT_RANDOM = 1, MOVEMENT_CENTERED = 2 };
