#pragma once
#include <string>

// The user's Pictures folder (the shell's known folder, wherever the user moved it), made if
// missing; empty when the shell knows none.
std::string UserPicturesFolder();
// The product's folder there, "Pictavo Velorin", where `pixtool import` puts its pictures by
// default (Setup's picture folder is another); empty without a Pictures folder.
std::string ProductPicturesFolder();
