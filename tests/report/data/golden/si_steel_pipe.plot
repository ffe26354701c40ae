    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
   92            5.0000000E+02  1.1041428E+03                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 1
  1.7457260E+01  2.1264944E+05  8.2094080E-05                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  3.4914521E+01  2.1264944E+05  1.6418816E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  5.2371781E+01  2.1264944E+05  2.4628224E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  6.9829042E+01  2.1264944E+05  3.2837632E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  8.7286302E+01  2.1264944E+05  4.1047040E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.0474356E+02  2.1264944E+05  4.9256448E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.2220082E+02  2.1264944E+05  5.7465856E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.3965808E+02  2.1264944E+05  6.5675264E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.5711534E+02  2.1264944E+05  7.3884672E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  1.7457260E+02  2.1264944E+05  8.2094080E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  1.9202987E+02  2.1264944E+05  9.0303488E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.0948713E+02  2.1264944E+05  9.8512896E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  2.2694439E+02  2.1264944E+05  1.0672230E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.4440165E+02  2.1264944E+05  1.1493171E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.6185891E+02  2.1264944E+05  1.2314112E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.7931617E+02  2.1264944E+05  1.3135053E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.9677343E+02  2.1264944E+05  1.3955994E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  3.1423069E+02  2.1264944E+05  1.4776934E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  3.3168795E+02  2.1264944E+05  1.5597875E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  3.4914521E+02  2.1264944E+05  1.6418816E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  3.6660247E+02  2.1264944E+05  1.7239757E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  3.8405973E+02  2.1264944E+05  1.8060698E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  4.0151699E+02  2.1264944E+05  1.8881638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  4.1897425E+02  2.1264944E+05  1.9702579E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  4.3643151E+02  2.1264944E+05  2.0523520E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  4.5388877E+02  2.1264944E+05  2.1344461E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  4.7134603E+02  2.1264944E+05  2.2165402E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  4.8880329E+02  2.1264944E+05  2.2986342E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  5.0626055E+02  2.1264944E+05  2.3807283E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  5.2371781E+02  2.1264944E+05  2.4628224E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  5.4117508E+02  2.1264944E+05  2.5449165E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  5.5863234E+02  2.1264944E+05  2.6270106E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  5.7608960E+02  2.1264944E+05  2.7091046E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  5.9354686E+02  2.1264944E+05  2.7911987E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  6.1100412E+02  2.1264944E+05  2.8732928E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  6.2846138E+02  2.1264944E+05  2.9553869E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  6.4591864E+02  2.1264944E+05  3.0374810E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  6.6337590E+02  2.1264944E+05  3.1195750E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  6.8083316E+02  2.1264944E+05  3.2016691E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  7.1574768E+02  2.1264944E+05  3.3658573E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  7.5066220E+02  2.1264944E+05  3.5300454E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  7.8557672E+02  2.1264944E+05  3.6942336E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  8.1917826E+02  2.1230915E+05  3.8584218E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  8.4780133E+02  2.1075902E+05  4.0226099E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  8.7298042E+02  2.0850789E+05  4.1867981E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  8.9574409E+02  2.0587151E+05  4.3509862E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  9.1657729E+02  2.0299931E+05  4.5151744E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  9.3524434E+02  1.9986576E+05  4.6793626E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  9.5070918E+02  1.9628352E+05  4.8435507E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  9.6362678E+02  1.9242752E+05  5.0077389E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  9.7486791E+02  1.8849220E+05  5.1719270E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  9.8476919E+02  1.8454796E+05  5.3361152E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  9.9349891E+02  1.8062620E+05  5.5003034E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  1.0013064E+03  1.7676898E+05  5.6644915E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  1.0083239E+03  1.7299353E+05  5.8286797E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  1.0146631E+03  1.6931177E+05  5.9928678E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  1.0204197E+03  1.6573176E+05  6.1570560E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  1.0256771E+03  1.6225874E+05  6.3212442E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  1.0305079E+03  1.5889579E+05  6.4854323E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  1.0349332E+03  1.5563794E+05  6.6496205E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  1.0389375E+03  1.5247529E+05  6.8138086E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  1.0426753E+03  1.4942330E+05  6.9779968E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  1.0461830E+03  1.4647940E+05  7.1421850E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  1.0493427E+03  1.4362019E+05  7.3063731E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  1.0523272E+03  1.4086320E+05  7.4705613E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  1.0551230E+03  1.3820008E+05  7.6347494E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  1.0576722E+03  1.3561748E+05  7.7989376E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  1.0601109E+03  1.3312748E+05  7.9631258E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  1.0623457E+03  1.3071301E+05  8.1273139E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  1.0644807E+03  1.2838213E+05  8.2915021E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  1.0664523E+03  1.2612244E+05  8.4556902E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  1.0683318E+03  1.2393815E+05  8.6198784E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  1.0700855E+03  1.2182119E+05  8.7840666E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  1.0717522E+03  1.1977221E+05  8.9482547E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  1.0733131E+03  1.1778544E+05  9.1124429E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  1.0747790E+03  1.1585876E+05  9.2766310E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  1.0761723E+03  1.1399141E+05  9.4408192E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  1.0775065E+03  1.1218175E+05  9.6050074E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  1.0787599E+03  1.1042464E+05  9.7691955E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  1.0831522E+03  1.0389004E+05  1.0425948E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  1.0867798E+03  9.8060921E+04  1.1082701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  1.0897947E+03  9.2831810E+04  1.1739453E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  1.0923229E+03  8.8117516E+04  1.2396206E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  1.0944744E+03  8.3848761E+04  1.3052959E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  1.0963441E+03  7.9968429E+04  1.3709711E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  1.0979404E+03  7.6423841E+04  1.4366464E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  1.0992950E+03  7.3173078E+04  1.5023217E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  1.1005454E+03  7.0187980E+04  1.5679969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  1.1015736E+03  6.7429291E+04  1.6336722E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  1.1025582E+03  6.4881269E+04  1.6993475E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  1.1033557E+03  6.2512265E+04  1.7650227E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  1.1041428E+03  6.0312667E+04  1.8306980E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
    0                                                                                                   Line 6 : number of output p-y curves
    2   41    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.2292244E-02  5.0000000E+01  1.5000000E+02  0.0000000E+00  2.1264944E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E-01  1.0494810E-02  1.0714872E+02  1.4529098E+02 -2.5114752E+01  2.1264944E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E-01  8.7682339E-03  1.6073024E+02  1.3071135E+02 -5.2643272E+01  2.1264944E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+00  7.1479485E-03  2.0685566E+02  1.0721182E+02 -7.2687604E+01  2.1264944E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+00  5.6644567E-03  2.4269099E+02  7.8880751E+01 -7.8411405E+01  2.1264944E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8750000E+00  4.3414564E-03  2.6741947E+02  4.7159490E+01 -9.0768653E+01  2.1264944E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.2500000E+00  3.1953004E-03  2.7929519E+02  1.1851639E+01 -9.7539889E+01  2.1264944E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.6250000E+00  2.2338422E-03  2.7736201E+02 -2.3037206E+01 -8.8533948E+01  2.1264944E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  1.4558035E-03  2.6288703E+02 -5.2626280E+01 -6.9274450E+01  2.1264944E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.3750000E+00  8.5161183E-04  2.3858341E+02 -7.4331164E+01 -4.6484930E+01  2.1264944E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E+00  4.0519530E-04  2.0766396E+02 -8.7684090E+01 -2.4730672E+01  2.1264944E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.1250000E+00  9.6106871E-05  1.7319810E+02 -9.3532627E+01 -6.4615240E+00  2.1264944E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.5000000E+00 -9.8445719E-05  1.3776631E+02 -9.3390314E+01  7.2205267E+00  2.1264944E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.8750000E+00 -2.0189349E-04  1.0330436E+02 -8.9029121E+01  1.6039166E+01  2.1264944E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.2500000E+00 -2.3702613E-04  7.1063763E+01 -8.2219709E+01  2.0277701E+01  2.1264944E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.6250000E+00 -2.2516433E-04  4.1651218E+01 -7.4547635E+01  2.0640029E+01  2.1264944E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00 -1.8575859E-04  1.5127404E+01 -5.9033998E+01  6.2099369E+01  2.1264944E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.3750000E+00 -1.3634911E-04 -2.6686882E+00 -3.7325595E+01  5.3678779E+01  2.1264944E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.7500000E+00 -8.8704426E-05 -1.2915320E+01 -1.9070867E+01  4.3679769E+01  2.1264944E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.1250000E+00 -4.9600641E-05 -1.7015213E+01 -4.7028327E+00  3.2949749E+01  2.1264944E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E+00 -2.1749009E-05 -1.6475922E+01  5.6019716E+00  2.2009207E+01  2.1264944E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.8750000E+00 -4.7928983E-06 -1.2836138E+01  1.0684095E+01  5.0954500E+00  2.1264944E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.2500000E+00  3.6746788E-06 -8.4755626E+00  1.0872115E+01 -4.0926735E+00  2.1264944E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.6250000E+00  6.5373694E-06 -4.6877168E+00  8.6774985E+00 -7.6119495E+00  2.1264944E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00  6.3000746E-06 -1.9687514E+00  5.8150222E+00 -7.6545907E+00  2.1264944E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.3750000E+00  4.7608453E-06 -3.2556191E-01  3.2500155E+00 -6.0254448E+00  2.1264944E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.7500000E+00  3.0063219E-06  4.7040709E-01  1.3782938E+00 -3.9570712E+00  2.1264944E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0125000E+01  1.5628786E-06  7.0975740E-01  2.3579422E-01 -2.1362597E+00  2.1264944E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0500000E+01  5.8879762E-07  6.4846151E-01 -3.2124584E-01 -8.3462062E-01  2.1264944E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0875000E+01  4.3543978E-08  4.6958268E-01 -4.8972371E-01 -6.3928003E-02  2.1264944E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+01 -1.9117480E-07  2.8155871E-01 -4.4727020E-01  2.9034673E-01  2.1264944E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1625000E+01 -2.3969891E-07  1.3427166E-01 -3.2229691E-01  3.7617748E-01  2.1264944E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01 -1.9942922E-07  3.9840158E-02 -1.9118701E-01  3.2307533E-01  2.1264944E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2375000E+01 -1.3281325E-07 -9.1720446E-03 -8.9007673E-02  2.2188113E-01  2.1264944E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2750000E+01 -7.2262743E-08 -2.6979180E-02 -2.4083290E-02  1.2438225E-01  2.1264944E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3125000E+01 -2.9553562E-08 -2.7286142E-02  9.0568592E-03  5.2365218E-02  2.1264944E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3500000E+01 -4.8886977E-09 -2.0220223E-02  2.0545897E-02  8.9096516E-03  2.1264944E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3875000E+01  6.4045408E-09 -1.1894698E-02  1.9967112E-02 -1.1996505E-02  2.1264944E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4250000E+01  9.8318196E-09 -5.2522491E-03  1.4171399E-02 -1.8913963E-02  2.1264944E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4625000E+01  9.7857881E-09 -1.2678393E-03  7.0023785E-03 -1.9320815E-02  2.1264944E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01  8.9013349E-09  0.0000000E+00  0.0000000E+00 -1.8025203E-02  2.1264944E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  3.4496990E-02 -2.0985627E-11  3.0000000E+02  0.0000000E+00  2.1264944E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E-01  3.0249108E-02  1.1462394E+02  2.9522986E+02 -2.5440754E+01  2.1264944E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E-01  2.6077026E-02  2.2563238E+02  2.8018684E+02 -5.4788666E+01  2.1264944E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+00  2.2054155E-02  3.2886155E+02  2.5531107E+02 -7.7882117E+01  2.1264944E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+00  1.8248760E-02  4.2102981E+02  2.2485156E+02 -8.4568596E+01  2.1264944E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8750000E+00  1.4721792E-02  5.0116640E+02  1.8882606E+02 -1.0756742E+02  2.1264944E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.2500000E+00  1.1526245E-02  5.6601061E+02  1.4113773E+02 -1.4677031E+02  2.1264944E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.6250000E+00  8.7050001E-03  6.1002810E+02  7.8767278E+01 -1.8587212E+02  2.1264944E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  6.2871670E-03  6.2770561E+02  4.7402645E+00 -2.0893861E+02  2.1264944E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.3750000E+00  4.2844354E-03  6.1579358E+02 -7.1534242E+01 -1.9785875E+02  2.1264944E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.7500000E+00  2.6889279E-03  5.7585405E+02 -1.3757310E+02 -1.5434849E+02  2.1264944E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.1250000E+00  1.4742324E-03  5.1401886E+02 -1.8479272E+02 -9.7489471E+01  2.1264944E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.5000000E+00  5.9945742E-04  4.3830425E+02 -2.1129671E+02 -4.3865133E+01  2.1264944E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.8750000E+00  1.4532873E-05  3.5627618E+02 -2.1973795E+02 -1.1548170E+00  2.1264944E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.2500000E+00 -3.3478637E-04  2.7396791E+02 -2.1458579E+02  2.8632975E+01  2.1264944E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.6250000E+00 -5.0293074E-04  1.9559556E+02 -2.0058089E+02  4.6059852E+01  2.1264944E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00 -5.4172783E-04  1.2363571E+02 -1.7206098E+02  1.0604634E+02  2.1264944E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.3750000E+00 -4.9876467E-04  6.6547747E+01 -1.3292797E+02  1.0266303E+02  2.1264944E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.7500000E+00 -4.1179351E-04  2.3874767E+01 -9.6033134E+01  9.4109429E+01  2.1264944E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.1250000E+00 -3.0903398E-04 -5.5719688E+00 -6.2967358E+01  8.2241374E+01  2.1264944E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.5000000E+00 -2.0995919E-04 -2.3451669E+01 -3.4726237E+01  6.8377936E+01  2.1264944E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.8750000E+00 -1.2639297E-04 -3.1707967E+01 -1.1872142E+01  5.3510575E+01  2.1264944E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.2500000E+00 -6.3795227E-05 -3.2428857E+01  5.3501618E+00  3.8341711E+01  2.1264944E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.6250000E+00 -2.2642672E-05 -2.7747221E+01  1.6858555E+01  2.3036389E+01  2.1264944E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00  1.6065499E-07 -1.9816918E+01  2.1141279E+01 -1.9519581E-01  2.1264944E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.3750000E+00  9.8590612E-06 -1.1907513E+01  1.8765078E+01 -1.2477874E+01  2.1264944E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.7500000E+00  1.1683034E-05 -5.7488707E+00  1.3542141E+01 -1.5377793E+01  2.1264944E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0125000E+01  9.7052801E-06 -1.7508301E+00  8.1714475E+00 -1.3265905E+01  2.1264944E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0500000E+01  6.5697031E-06  3.8227152E-01  3.9379864E+00 -9.3125542E+00  2.1264944E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0875000E+01  3.6869222E-06  1.2056688E+00  1.1769708E+00 -5.4128626E+00  2.1264944E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1250000E+01  1.6014496E-06  1.2674837E+00 -2.9397874E-01 -2.4322015E+00  2.1264944E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1625000E+01  3.5416349E-07  9.8685117E-01 -8.5423190E-01 -5.5581532E-01  2.1264944E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01 -2.4051826E-07  6.2773079E-01 -8.8538985E-01  3.8963958E-01  2.1264944E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2375000E+01 -4.2008187E-07  3.2319591E-01 -6.8074506E-01  7.0179927E-01  2.1264944E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2750000E+01 -3.8591614E-07  1.1724469E-01 -4.2460930E-01  6.6425815E-01  2.1264944E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3125000E+01 -2.7421654E-07  4.6660047E-03 -2.0895887E-01  4.8587743E-01  2.1264944E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3500000E+01 -1.5943131E-07 -3.9587708E-02 -6.3376185E-02  2.9056357E-01  2.1264944E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3875000E+01 -7.0825425E-08 -4.2967830E-02  1.5979148E-02  1.3266487E-01  2.1264944E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4250000E+01 -1.0634146E-08 -2.7677746E-02  4.4689582E-02  2.0457438E-02  2.1264944E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4625000E+01  3.1253850E-08 -9.5016829E-03  3.6955323E-02 -6.1706821E-02  2.1264944E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01  6.6858387E-08  0.0000000E+00  0.0000000E+00 -1.3538823E-01  2.1264944E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.5000000E+02  1.2292244E-02  2.7929519E+02  1.5000000E+02 -4.8372431E-03                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  3.0000000E+02  3.4496990E-02  6.2770561E+02  3.0000000E+02 -1.1327687E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
