    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  3.1920000E+08                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  2.1280000E+06  2.1280000E+05  1.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  4.2560000E+06  2.1280000E+05  2.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  6.3840000E+06  2.1280000E+05  3.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  8.5120000E+06  2.1280000E+05  4.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  1.0640000E+07  2.1280000E+05  5.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.2768000E+07  2.1280000E+05  6.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.4896000E+07  2.1280000E+05  7.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.7024000E+07  2.1280000E+05  8.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.9152000E+07  2.1280000E+05  9.0000000E+01                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  2.1280000E+07  2.1280000E+05  1.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3408000E+07  2.1280000E+05  1.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.5536000E+07  2.1280000E+05  1.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7664000E+07  2.1280000E+05  1.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.9792000E+07  2.1280000E+05  1.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  3.1920000E+07  2.1280000E+05  1.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  3.4048000E+07  2.1280000E+05  1.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  3.6176000E+07  2.1280000E+05  1.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  3.8304000E+07  2.1280000E+05  1.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  4.0432000E+07  2.1280000E+05  1.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  4.2560000E+07  2.1280000E+05  2.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  4.4688000E+07  2.1280000E+05  2.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  4.6816000E+07  2.1280000E+05  2.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  4.8944000E+07  2.1280000E+05  2.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  5.1072000E+07  2.1280000E+05  2.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  5.3200000E+07  2.1280000E+05  2.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  5.5328000E+07  2.1280000E+05  2.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  5.7456000E+07  2.1280000E+05  2.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  5.9584000E+07  2.1280000E+05  2.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  6.1712000E+07  2.1280000E+05  2.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  6.3840000E+07  2.1280000E+05  3.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  6.5968000E+07  2.1280000E+05  3.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  6.8096000E+07  2.1280000E+05  3.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  7.0224000E+07  2.1280000E+05  3.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  7.2352000E+07  2.1280000E+05  3.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  7.4480000E+07  2.1280000E+05  3.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  7.6608000E+07  2.1280000E+05  3.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  7.8736000E+07  2.1280000E+05  3.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  8.0864000E+07  2.1280000E+05  3.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  8.2992000E+07  2.1280000E+05  3.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  8.5120000E+07  2.1280000E+05  4.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  8.7248000E+07  2.1280000E+05  4.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  8.9376000E+07  2.1280000E+05  4.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  9.1504000E+07  2.1280000E+05  4.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  9.3632000E+07  2.1280000E+05  4.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  9.5760000E+07  2.1280000E+05  4.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  9.7888000E+07  2.1280000E+05  4.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  1.0001600E+08  2.1280000E+05  4.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  1.0214400E+08  2.1280000E+05  4.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  1.0427200E+08  2.1280000E+05  4.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  1.0640000E+08  2.1280000E+05  5.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  1.0852800E+08  2.1280000E+05  5.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  1.1065600E+08  2.1280000E+05  5.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  1.1278400E+08  2.1280000E+05  5.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  1.1491200E+08  2.1280000E+05  5.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  1.1704000E+08  2.1280000E+05  5.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  1.1916800E+08  2.1280000E+05  5.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  1.2129600E+08  2.1280000E+05  5.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  1.2342400E+08  2.1280000E+05  5.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  1.2555200E+08  2.1280000E+05  5.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  1.2768000E+08  2.1280000E+05  6.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  1.2980800E+08  2.1280000E+05  6.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  1.3193600E+08  2.1280000E+05  6.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  1.3406400E+08  2.1280000E+05  6.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  1.3619200E+08  2.1280000E+05  6.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  1.3832000E+08  2.1280000E+05  6.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  1.4044800E+08  2.1280000E+05  6.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  1.4257600E+08  2.1280000E+05  6.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  1.4470400E+08  2.1280000E+05  6.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  1.4683200E+08  2.1280000E+05  6.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  1.4896000E+08  2.1280000E+05  7.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  1.5108800E+08  2.1280000E+05  7.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  1.5321600E+08  2.1280000E+05  7.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  1.5534400E+08  2.1280000E+05  7.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  1.5747200E+08  2.1280000E+05  7.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  1.5960000E+08  2.1280000E+05  7.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  1.6172800E+08  2.1280000E+05  7.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  1.6385600E+08  2.1280000E+05  7.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  1.6598400E+08  2.1280000E+05  7.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  1.6811200E+08  2.1280000E+05  7.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  1.7024000E+08  2.1280000E+05  8.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  1.7236800E+08  2.1280000E+05  8.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  1.7449600E+08  2.1280000E+05  8.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  1.7662400E+08  2.1280000E+05  8.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  1.7875200E+08  2.1280000E+05  8.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  1.8088000E+08  2.1280000E+05  8.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  1.8300800E+08  2.1280000E+05  8.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  1.8513600E+08  2.1280000E+05  8.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  1.8726400E+08  2.1280000E+05  8.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  1.8939200E+08  2.1280000E+05  8.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  1.9152000E+08  2.1280000E+05  9.0000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  1.9364800E+08  2.1280000E+05  9.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  1.9577600E+08  2.1280000E+05  9.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  1.9790400E+08  2.1280000E+05  9.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  2.0003200E+08  2.1280000E+05  9.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  2.0216000E+08  2.1280000E+05  9.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  2.0428800E+08  2.1280000E+05  9.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  2.0641600E+08  2.1280000E+05  9.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  2.0854400E+08  2.1280000E+05  9.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  2.1067200E+08  2.1280000E+05  9.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  2.1280000E+08  2.1280000E+05  1.0000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  2.1492800E+08  2.1280000E+05  1.0100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  2.1705600E+08  2.1280000E+05  1.0200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  2.1918400E+08  2.1280000E+05  1.0300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  2.2131200E+08  2.1280000E+05  1.0400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  2.2344000E+08  2.1280000E+05  1.0500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  2.2556800E+08  2.1280000E+05  1.0600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  2.2769600E+08  2.1280000E+05  1.0700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  2.2982400E+08  2.1280000E+05  1.0800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  2.3195200E+08  2.1280000E+05  1.0900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  2.3408000E+08  2.1280000E+05  1.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  2.3620800E+08  2.1280000E+05  1.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  2.3833600E+08  2.1280000E+05  1.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  2.4046400E+08  2.1280000E+05  1.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  2.4259200E+08  2.1280000E+05  1.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  2.4472000E+08  2.1280000E+05  1.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  2.4684800E+08  2.1280000E+05  1.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  2.4897600E+08  2.1280000E+05  1.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  2.5110400E+08  2.1280000E+05  1.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  2.5323200E+08  2.1280000E+05  1.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  2.5536000E+08  2.1280000E+05  1.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  2.5748800E+08  2.1280000E+05  1.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  2.5961600E+08  2.1280000E+05  1.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  2.6174400E+08  2.1280000E+05  1.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  2.6387200E+08  2.1280000E+05  1.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  2.6600000E+08  2.1280000E+05  1.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  2.6812800E+08  2.1280000E+05  1.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  2.7025600E+08  2.1280000E+05  1.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  2.7238400E+08  2.1280000E+05  1.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  2.7451200E+08  2.1280000E+05  1.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  2.7664000E+08  2.1280000E+05  1.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  2.7876800E+08  2.1280000E+05  1.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  2.8089600E+08  2.1280000E+05  1.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  2.8302400E+08  2.1280000E+05  1.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  2.8515200E+08  2.1280000E+05  1.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  2.8728000E+08  2.1280000E+05  1.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  2.8940800E+08  2.1280000E+05  1.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  2.9153600E+08  2.1280000E+05  1.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  2.9366400E+08  2.1280000E+05  1.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  2.9579200E+08  2.1280000E+05  1.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  2.9792000E+08  2.1280000E+05  1.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  3.0004800E+08  2.1280000E+05  1.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  3.0217600E+08  2.1280000E+05  1.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  3.0430400E+08  2.1280000E+05  1.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  3.0643200E+08  2.1280000E+05  1.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  3.0856000E+08  2.1280000E+05  1.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  3.1068800E+08  2.1280000E+05  1.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  3.1281600E+08  2.1280000E+05  1.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  3.1494400E+08  2.1280000E+05  1.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  3.1707200E+08  2.1280000E+05  1.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  3.1920000E+08  2.1280000E+05  1.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  5.0000000E+00   17                                                                                    Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y (m),  p (kN/m),  for Massive Rock
  3.2800702E-04  2.8115425E+02                                                                          Line 8(2): y (m),  p (kN/m),  for Massive Rock
  7.3801579E-04  5.6230849E+02                                                                          Line 8(3): y (m),  p (kN/m),  for Massive Rock
  1.2651699E-03  8.4346274E+02                                                                          Line 8(4): y (m),  p (kN/m),  for Massive Rock
  1.9680421E-03  1.1246170E+03                                                                          Line 8(5): y (m),  p (kN/m),  for Massive Rock
  2.9520632E-03  1.4057712E+03                                                                          Line 8(6): y (m),  p (kN/m),  for Massive Rock
  4.4280947E-03  1.6869255E+03                                                                          Line 8(7): y (m),  p (kN/m),  for Massive Rock
  6.8881474E-03  1.9680797E+03                                                                          Line 8(8): y (m),  p (kN/m),  for Massive Rock
  1.1808253E-02  2.2492340E+03                                                                          Line 8(9): y (m),  p (kN/m),  for Massive Rock
  1.6728358E-02  2.3898111E+03                                                                          Line 8(10): y (m),  p (kN/m),  for Massive Rock
  2.6568568E-02  2.5303882E+03                                                                          Line 8(11): y (m),  p (kN/m),  for Massive Rock
  3.1778092E-02  2.5725614E+03                                                                          Line 8(12): y (m),  p (kN/m),  for Massive Rock
  3.9220268E-02  2.6147345E+03                                                                          Line 8(13): y (m),  p (kN/m),  for Massive Rock
  4.6248990E-02  2.6428499E+03                                                                          Line 8(14): y (m),  p (kN/m),  for Massive Rock
  5.6089200E-02  2.6709653E+03                                                                          Line 8(15): y (m),  p (kN/m),  for Massive Rock
  7.0849516E-02  2.6990808E+03                                                                          Line 8(16): y (m),  p (kN/m),  for Massive Rock
  8.5019419E-02  2.7171954E+03                                                                          Line 8(17): y (m),  p (kN/m),  for Massive Rock
  1.0000000E+01   17                                                                                    Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y (m),  p (kN/m),  for Massive Rock
  1.2720965E-04  4.6821340E+02                                                                          Line 8(2): y (m),  p (kN/m),  for Massive Rock
  2.8622171E-04  9.3642681E+02                                                                          Line 8(3): y (m),  p (kN/m),  for Massive Rock
  4.9066578E-04  1.4046402E+03                                                                          Line 8(4): y (m),  p (kN/m),  for Massive Rock
  7.6325789E-04  1.8728536E+03                                                                          Line 8(5): y (m),  p (kN/m),  for Massive Rock
  1.1448868E-03  2.3410670E+03                                                                          Line 8(6): y (m),  p (kN/m),  for Massive Rock
  1.7173302E-03  2.8092804E+03                                                                          Line 8(7): y (m),  p (kN/m),  for Massive Rock
  2.6714026E-03  3.2774938E+03                                                                          Line 8(8): y (m),  p (kN/m),  for Massive Rock
  4.5795473E-03  3.7457072E+03                                                                          Line 8(9): y (m),  p (kN/m),  for Massive Rock
  6.4876920E-03  3.9798139E+03                                                                          Line 8(10): y (m),  p (kN/m),  for Massive Rock
  1.0303981E-02  4.2139206E+03                                                                          Line 8(11): y (m),  p (kN/m),  for Massive Rock
  1.2324370E-02  4.2841526E+03                                                                          Line 8(12): y (m),  p (kN/m),  for Massive Rock
  1.5210639E-02  4.3543846E+03                                                                          Line 8(13): y (m),  p (kN/m),  for Massive Rock
  1.7936560E-02  4.4012060E+03                                                                          Line 8(14): y (m),  p (kN/m),  for Massive Rock
  2.1752850E-02  4.4480273E+03                                                                          Line 8(15): y (m),  p (kN/m),  for Massive Rock
  2.7477284E-02  4.4948487E+03                                                                          Line 8(16): y (m),  p (kN/m),  for Massive Rock
  3.2972741E-02  4.5250154E+03                                                                          Line 8(17): y (m),  p (kN/m),  for Massive Rock
    1   41    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.8820651E-02  1.5750364E-11  5.0000000E+02 -1.1468898E+02  2.1280000E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E-01  1.5443396E-02  1.7943593E+02  4.5568896E+02 -1.2163659E+02  2.1280000E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E-01  1.2184717E-02  3.4176672E+02  4.0918184E+02 -1.2640136E+02  2.1280000E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+00  9.1518893E-03  4.8632231E+02  3.6136482E+02 -1.2862279E+02  2.1280000E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+00  6.4404385E-03  6.1279033E+02  3.1327883E+02 -1.2783579E+02  2.1280000E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8750000E+00  4.1339389E-03  7.2128144E+02  2.6617203E+02 -1.2340047E+02  2.1280000E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.2500000E+00  2.3040850E-03  8.1241936E+02  3.2763781E+01 -1.1214435E+03  2.1280000E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.6250000E+00  1.0111037E-03  7.4585427E+02 -3.0597551E+02 -6.8516598E+02  2.1280000E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  2.1100655E-04  5.8293773E+02 -4.6927051E+02 -1.8574068E+02  2.1280000E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.3750000E+00 -2.0386684E-04  3.9390139E+02 -4.7029049E+02  1.8030076E+02  2.1280000E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E+00 -3.5843767E-04  2.3021986E+02 -3.7991558E+02  3.0169877E+02  2.1280000E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.1250000E+00 -3.6087191E-04  1.0896471E+02 -2.6627018E+02  3.0441003E+02  2.1280000E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.5000000E+00 -2.9129880E-04  3.0517222E+01 -1.6197608E+02  2.5182519E+02  2.1280000E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.8750000E+00 -2.0155895E-04 -1.2517348E+01 -8.1081733E+01  1.7961131E+02  2.1280000E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.2500000E+00 -1.2009095E-04 -3.0294078E+01 -2.6786278E+01  1.0996445E+02  2.1280000E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.6250000E+00 -5.8642247E-05 -3.2607057E+01  4.1069452E+00  5.4799413E+01  2.1280000E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00 -1.8741320E-05 -2.7213869E+01  1.7708559E+01  1.7742529E+01  2.1280000E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.3750000E+00  3.1758170E-06 -1.9325637E+01  2.0468729E+01 -3.0216230E+00  2.1280000E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.7500000E+00  1.2321959E-05 -1.1862322E+01  1.7710139E+01 -1.1690858E+01  2.1280000E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.1250000E+00  1.3629103E-05 -6.0430331E+00  1.3094334E+01 -1.2926768E+01  2.1280000E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E+00  1.0942818E-05 -2.0415712E+00  8.7228289E+00 -1.0387926E+01  2.1280000E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.8750000E+00  6.9073978E-06  4.9908856E-01  5.5441089E+00 -6.5652475E+00  2.1280000E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.2500000E+00  3.2017913E-06  2.1165104E+00  1.8651852E+00 -1.3055679E+01  2.1280000E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.6250000E+00  8.9484220E-07  1.8979775E+00 -1.2683632E+00 -3.6565796E+00  2.1280000E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00 -1.5786312E-07  1.1652380E+00 -1.8329395E+00  6.4550615E-01  2.1280000E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.3750000E+00 -4.4054212E-07  5.2327289E-01 -1.3742312E+00  1.8009379E+00  2.1280000E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.7500000E+00 -3.7742578E-07  1.3456464E-01 -7.4724098E-01  1.5430099E+00  2.1280000E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0125000E+01 -2.2538486E-07 -3.7157844E-02 -2.8513523E-01  9.2155406E-01  2.1280000E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0500000E+01 -9.7899016E-08 -7.9286784E-02 -3.7281131E-02  4.0033445E-01  2.1280000E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0875000E+01 -2.2808399E-08 -6.5118692E-02  5.5270737E-02  9.3275510E-02  2.1280000E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+01  9.2497166E-09 -3.7833732E-02  6.5667261E-02 -3.7827384E-02  2.1280000E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1625000E+01  1.6306101E-08 -1.5868247E-02  4.6071266E-02 -6.6684588E-02  2.1280000E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01  1.2876243E-08 -3.2802823E-03  2.3694498E-02 -5.2658176E-02  2.1280000E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2375000E+01  7.2786708E-09  1.9026263E-03  8.2398326E-03 -2.9766705E-02  2.1280000E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2750000E+01  2.9384144E-09  2.8995921E-03  4.0540241E-04 -1.2016923E-02  2.1280000E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3125000E+01  5.1430049E-10  2.2066781E-03 -2.2421365E-03 -2.1032846E-03  2.1280000E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3500000E+01 -4.5157038E-10  1.2179897E-03 -2.2902380E-03  1.8467435E-03  2.1280000E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3875000E+01 -6.1255495E-10  4.8899964E-04 -1.4742662E-03  2.5051061E-03  2.1280000E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4250000E+01 -4.5039302E-10  1.1229009E-04 -6.5919718E-04  1.8419285E-03  2.1280000E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4625000E+01 -2.1402623E-10 -5.3982477E-06 -1.4972013E-04  8.7528242E-04  2.1280000E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01  1.8773230E-11  0.0000000E+00  0.0000000E+00 -7.6775078E-05  2.1280000E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  5.0000000E+02  1.8820651E-02  8.1241936E+02  5.0000000E+02 -9.0060143E-03                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
