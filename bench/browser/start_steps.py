#!/usr/bin/env python3
"""Median time of each start-up step from the browser's timing log (one block per start, each line
"<ms since process creation> <step>"), also as a share of the minimal window's start.
Usage: start_steps.py <timing log> <minimal window's median ms>"""
import statistics
import sys


def starts(lines):
    block = []
    for line in lines:
        ms, _, step = line.strip().partition(" ")
        if step == "entry point" and block:
            yield block
            block = []
        block.append((float(ms), step))
    if block:
        yield block


def main():
    log, minimal = sys.argv[1], float(sys.argv[2])
    with open(log, encoding="utf-8") as file:
        blocks = list(starts(file))
    steps, costs = [], {}
    for block in blocks:
        previous = 0.0
        for ms, step in block:
            if step not in costs:
                steps.append(step)
                costs[step] = []
            costs[step].append(ms - previous)
            previous = ms
    print(f"start-up steps, median of {len(blocks)} starts   ms   x minimal window")
    for step in steps:
        median = statistics.median(costs[step])
        print(f"  {step:<36} {median:7.1f}   {median / minimal:5.2f}")


main()
