#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace arv::db {

// The signed-in session, made at sign-in and handed to every screen.
struct Sessao {
    qint32 CUS = 0;          // user code
    QString usuario;         // user name
    qint32 cRSS = 0;         // company code
    QString empresa;         // company name
    QString CMS = QStringLiteral("3"); // module number
    qint32 cCUARV = 0;       // workstation code, 0 when not registered
    QString computador;      // computer name
    qint64 NR_LOG = 0;       // session row number
    qint32 NA_SHA = 0;       // access level
    QDate data;              // the session date, fixed for the whole run
};

// What the sign-in window and the main window show of the run, as text (empty
// until set). The error logger reads it to know who and where a failure was.
struct EstadoJanelas {
    struct Login {
        QString CUS;        // code of the user just accepted; "0" after a refusal
        QString cCUARV;
        QString COMPUTADOR;
    } login;
    struct Principal {
        QString CUS;
        QString CMS;
        QString cCUARV;
        QString COMPUTADOR;
    } principal;
};

EstadoJanelas &estadoJanelas();

// The company header values of print stagings; only the name is ever set here.
struct DadosEmpresa {
    QString nome; // gNOME_EMPRESA
    QStringList demais = QStringList(13, QString()); // gDADOS_EMPRESA, in header column order
};

DadosEmpresa &dadosEmpresa();

} // namespace arv::db
