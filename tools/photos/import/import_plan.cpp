#include "tools/photos/import/import_plan.h"

#include <windows.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "framework/code_page_text.h"
#include "tools/photos/import/picture_names.h"

std::vector<PlannedPicture> PlanImport(const std::vector<SourceFile>& sources, const std::vector<std::string>& stems,
                                       DestinationPictures* destination, PictureSize box, int quality) {
    const std::string& folder = destination->Folder();
    std::vector<PlannedPicture> plan(sources.size());
    std::set<std::string> sourcePaths;
    for (size_t i = 0; i < sources.size(); ++i) {
        plan[i].source = sources[i];
        plan[i].record = ImportRecord{sources[i].path, sources[i].size, sources[i].modified, box, quality};
        sourcePaths.insert(FoldCase(sources[i].path));
    }
    // The record of the file under the name a source takes, read once (or kept from the last
    // run): a re-run of 100 000 pictures would spend its time opening files.
    std::vector<ImportRecord> made(plan.size());
    std::vector<bool> madeBefore(plan.size(), false);
    const auto usable = [&](const std::string& name, size_t index) {
        const std::string path = folder + "\\" + name;
        if (sourcePaths.count(FoldCase(path))) return false;
        madeBefore[index] = false;
        if (!destination->Exists(name)) return true;
        ImportRecord found;
        if (!destination->RecordOf(name, &found) || !SameSourcePath(found, plan[index].record)) return false;
        made[index] = found;
        madeBefore[index] = true;
        return true;
    };
    std::vector<std::string> preferred(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) preferred[i] = destination->PictureOf(sources[i].path);
    const std::vector<std::string> names = AssignPictureNames(stems, preferred, usable);
    for (size_t i = 0; i < plan.size(); ++i) {
        plan[i].picturePath = folder + "\\" + names[i];
        plan[i].upToDate = madeBefore[i] && IsUpToDate(made[i], plan[i].record);
    }
    return plan;
}

std::vector<size_t> MakingOrder(const std::vector<PlannedPicture>& plan) {
    std::vector<size_t> order(plan.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto work = [&](size_t i) { return plan[i].upToDate ? 0 : plan[i].source.size; };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return work(a) > work(b); });
    return order;
}
