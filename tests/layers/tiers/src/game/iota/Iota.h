#pragma once
// A line whose tier is unknown.
