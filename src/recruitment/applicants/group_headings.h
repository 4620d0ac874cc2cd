#pragma once

namespace riri {

class DataStore;

/// Puts the group's name into the headings and labels about relatives employed in the group, which the
/// objects carry with the word "集团" in its place.
void name_the_group(DataStore& control);

} // namespace riri
