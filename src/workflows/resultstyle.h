#pragma once

// The three looks of a result message; the banner gives each its icon and colour.
enum class ResultStyle { success, warning, error };
