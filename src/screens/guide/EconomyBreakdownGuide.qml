import Tessaryne

GuidePageFrame { title: "Economy Breakdown" }
