import Tessaryne

GuidePageFrame { title: "Star Map Navigation" }
