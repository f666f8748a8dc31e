#pragma once

#include "Aufgabe.h"

#include <cstdint>
#include <string>
#include <string_view>

// The seed of a task's random cases when none is chosen: the same file
// draws the same cases on every machine.
uint64_t SaatAus(std::string_view bytes);

// Loads the task's model solution, checks it against the fixed cases and
// appends the random cases drawn from saat, each expecting what the model
// solution's run gives on its inputs. A model solution that does not load,
// fails a fixed case or cannot give a random case its expectations makes
// the task faulty: KelvaroError naming the task file.
void LoesungAnwenden(TAufgabe& aufgabe, const std::string& name, uint64_t saat);
