#!/usr/bin/env bash
# The scripts take the product's names from scripts/product-identity, which reads them out
# of framework/product_identity.h: each must be the very string the programs are compiled
# with. Builds a small native program that prints the header's constants and compares.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/product-identity
. "$top/scripts/product-identity"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/print.cpp" <<'CPP'
#include <cstdio>
#include "framework/product_identity.h"
int main() {
    std::printf("pix_company_key=%s\n", kCompanyKey);
    std::printf("pix_product_title=%s\n", kProductTitle);
    std::printf("pix_settings_section=%s\n", kSettingsSection);
    std::printf("pix_installed_saver_name=%s\n", kInstalledSaverName);
    std::printf("pix_picture_folder_name=%s\n", kPictureFolderName);
    std::printf("pix_full_screen_title=%s\n", kFullScreenTitle);
    std::printf("pix_settings_key=HKEY_CURRENT_USER\\%s\n", kSettingsKeyPath);
}
CPP
"${CXX:-c++}" -std=c++17 -I "$top" -o "$work/print" "$work/print.cpp"
failures=0
while IFS='=' read -r variable compiled; do
  if [ "${!variable-}" != "$compiled" ]; then
    echo "$variable: the programs use \"$compiled\", the scripts \"${!variable-}\""
    failures=$((failures + 1))
  fi
done < <("$work/print")
# Every name of the header reaches the scripts.
for macro in $(grep -oE '^#define PIX_[A-Z_]+' "$top/framework/product_identity.h" | cut -d' ' -f2); do
  variable=$(tr '[:upper:]' '[:lower:]' <<<"$macro")
  [ -n "${!variable-}" ] || { echo "$macro does not reach the scripts"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo "the scripts and the programs use the same product names"
