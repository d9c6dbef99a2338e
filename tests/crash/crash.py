#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at random moments and checks its save after each kill.

Each lane plays its own copy of the busy save: start the game, wait a random time, SIGKILL it,
then load every record in a separate program. Checks, after every kill:
  - every record file loads (temporaries of the killed run may be left; none of an earlier run);
  - the game that was killed had cleared every earlier run's temporaries once it had loaded, set
    no damaged record aside (".bad") and logged none;
  - money moved with the day's report (income less expense) and the level-up rewards, and the stock did not grow without a
    delivery, both allowing for the frame in flight (records reach the disk one by one).
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

TEMPORARY = re.compile(r"\.tmp(\d+)_(\d+)$")
# Writes reach the disk up to two frames late, and those frames may hold a few checkouts whose
# money is on disk and whose report is not yet, or the other way round; and a customer's pick-up a
# few units.
MONEY_SLACK = 45.0
STOCK_SLACK = 12
# Long enough for a start to load the save and clear an earlier run's temporaries.
LOADED_AFTER = 1.0


def figures(tool, folder):
    out = subprocess.run([tool, folder], capture_output=True, text=True)
    failed = []
    values = {}
    for line in out.stdout.splitlines():
        if line.startswith("failed "):
            name = line[len("failed "):].split(":")[0]
            if not TEMPORARY.search(name):
                failed.append(line)
        elif not line.startswith("ok "):
            key, _, value = line.partition(" ")
            values[key] = value
    return failed, values


class Lane:
    def __init__(self, index, args, kills):
        self.index = index
        self.args = args
        self.kills = kills
        self.folder = os.path.join(args.work, "lane%d" % index)
        shutil.copytree(args.busy, self.folder)
        self.problems = []
        self.done = 0
        self.rng = random.Random(args.seed * 1000 + index)

    def problem(self, text):
        self.problems.append("lane %d, kill %d: %s" % (self.index, self.done + 1, text))

    def run(self):
        _, before = figures(self.args.tool, self.folder)
        for _ in range(self.kills):
            log = os.path.join(self.args.work, "lane%d.log" % self.index)
            with open(log, "w") as err:
                game = subprocess.Popen(
                    [self.args.game, "--headless", "--data-dir", self.folder, "--seed", str(self.rng.randrange(1 << 31))],
                    stdout=subprocess.DEVNULL, stderr=err)
            wait = self.rng.uniform(self.args.min_wait, self.args.max_wait)
            time.sleep(wait)
            if wait >= LOADED_AFTER:
                for name in os.listdir(self.folder):
                    m = TEMPORARY.search(name)
                    if m and int(m.group(1)) != game.pid:
                        self.problem("%s of an earlier run is still there after the game loaded" % name)
            game.send_signal(signal.SIGKILL)
            game.wait()
            with open(log) as err:
                for line in err:
                    if "did not load" in line or "cannot be used" in line:
                        self.problem(line.strip())
            for name in os.listdir(self.folder):
                if name.endswith(".bad"):
                    self.problem("a damaged record was set aside: " + name)
                    os.remove(os.path.join(self.folder, name))
            failed, after = figures(self.args.tool, self.folder)
            for line in failed:
                self.problem(line)
            self.check(before, after)
            before = after
            self.done += 1

    def check(self, before, after):
        try:
            if before.get("day") != after.get("day"):
                return  # a new day resets the report
            money = float(after["money"]) - float(before["money"])
            report = (float(after["income"]) - float(after["expense"])) - (
                float(before["income"]) - float(before["expense"]))
            # Level-up rewards move the money and are not in the report; a reward whose level is
            # on disk may still be on its way in the money record.
            rewards = float(after["rewards"]) - float(before["rewards"])
            # Tips come into the money and not into the report: each is a share of a sale, never
            # more than the sale itself.
            tips = max(0.0, float(after["income"]) - float(before["income"]))

            def explained(expected):
                return expected - MONEY_SLACK <= money <= expected + tips + MONEY_SLACK

            net = report + rewards
            if not explained(net) and not explained(report):
                self.problem("money moved by %.2f but the day's report by %.2f" % (money, net))
            if int(after["ordered"]) >= int(before["ordered"]):
                grown = int(after["stock"]) - int(before["stock"])
                if grown > STOCK_SLACK:
                    self.problem("the stock grew by %d units with no delivery" % grown)
        except (KeyError, ValueError) as e:
            self.problem("the records tool gave no figure %s" % e)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", required=True)
    p.add_argument("--tool", required=True)
    p.add_argument("--busy", required=True, help="the busy save folder to start from")
    p.add_argument("--work", required=True)
    p.add_argument("--kills", type=int, default=100)
    p.add_argument("--parallel", type=int, default=4)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--min-wait", type=float, default=0.2)
    p.add_argument("--max-wait", type=float, default=3.0)
    args = p.parse_args()
    lanes = [Lane(i, args, args.kills // args.parallel + (1 if i < args.kills % args.parallel else 0))
             for i in range(args.parallel)]
    start = time.monotonic()
    threads = [threading.Thread(target=lane.run) for lane in lanes]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    problems = [text for lane in lanes for text in lane.problems]
    kills = sum(lane.done for lane in lanes)
    print("crash: %d kills in %d lanes in %.0f s, %d problems" % (kills, len(lanes), time.monotonic() - start,
                                                                   len(problems)))
    for text in problems[:50]:
        print("  " + text)
    return 1 if problems or kills != args.kills else 0


if __name__ == "__main__":
    sys.exit(main())
