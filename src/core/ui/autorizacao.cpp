/*
 * Grants an action on the word of a second user who holds a given role. PEDIR_AUTORIZACAO passes
 * the request to the installed Autorizador or, with none installed, to a default that runs
 * SIS_FRMAUTORIZACAO as a modal screen. There the confirm button checks the login against the
 * database and, when it is granted, stores the result in the dialog and closes it. The default
 * reads that result once the modal call returns, and the user's code travels back through `cus`.
 */
#include "core/ui/autorizacao.h"

#include "core/records/autorizacao.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/guarda.h"
#include "core/ui/navegador.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::ui {

namespace {

// The access table keeps logins and passwords in 30 characters.
constexpr int kLarguraAcesso = 30;

class AutorizadorPadrao final : public Autorizador {
public:
    bool autorizar(QWidget *pai, const QString &perfil, qint32 *cus) override
    {
        SIS_FRMAUTORIZACAO tela(perfil, pai);
        Navegador::atual().abrirModal(&tela);
        if (cus)
            *cus = tela.usuarioAutorizador();
        // Starts false and is set by confirmar() alone, so cancelling or closing the window counts
        // as a refusal.
        return tela.autorizado();
    }
};

// Not owned: nothing here deletes it, so an installed object must stay alive until another, or
// nullptr, replaces it.
Autorizador *g_autorizador = nullptr;

} // namespace

Autorizador &Autorizador::atual()
{
    static AutorizadorPadrao padrao;
    return g_autorizador ? *g_autorizador : padrao;
}

void Autorizador::instalar(Autorizador *autorizador)
{
    g_autorizador = autorizador;
}

bool PEDIR_AUTORIZACAO(const QString &perfil, QWidget *pai, qint32 *cus)
{
    qint32 quem = 0;
    const bool concedida = Autorizador::atual().autorizar(pai, perfil, &quem);
    // A refusal gives the caller 0, whatever code the Autorizador wrote into `quem`.
    if (cus)
        *cus = concedida ? quem : 0;
    return concedida;
}

SIS_FRMAUTORIZACAO::SIS_FRMAUTORIZACAO(const QString &perfil, QWidget *pai)
    : QDialog(pai), LBLPERFIL(new QLabel(this)), TXTUSUARIO(new QLineEdit(this)), TXTSENHA(new QLineEdit(this)),
      BTCONFIRMAR(new QPushButton(QStringLiteral("&Confirmar"), this)),
      BTCANCELAR(new QPushButton(QStringLiteral("&Cancelar"), this)), perfil_(perfil)
{
    setObjectName(QStringLiteral("SIS_FRMAUTORIZACAO"));
    setWindowTitle(QStringLiteral("AUTORIZAÇÃO"));
    LBLPERFIL->setObjectName(QStringLiteral("LBLPERFIL"));
    TXTUSUARIO->setObjectName(QStringLiteral("TXTUSUARIO"));
    TXTSENHA->setObjectName(QStringLiteral("TXTSENHA"));
    BTCONFIRMAR->setObjectName(QStringLiteral("BTCONFIRMAR"));
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));

    LBLPERFIL->setText(QStringLiteral("INFORME USUARIO E SENHA DE ") + perfil);
    TXTUSUARIO->setMaxLength(kLarguraAcesso);
    TXTSENHA->setMaxLength(kLarguraAcesso);
    TXTSENHA->setEchoMode(QLineEdit::Password);
    // Inside a QDialog push buttons are auto-default and answer Enter by themselves; turned off
    // here, because the Enter rules below decide what the key does in each box.
    BTCONFIRMAR->setAutoDefault(false);
    BTCANCELAR->setAutoDefault(false);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("USUARIO"), TXTUSUARIO);
    campos->addRow(QStringLiteral("SENHA"), TXTSENHA);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BTCONFIRMAR);
    botoes->addWidget(BTCANCELAR);
    auto *geral = new QVBoxLayout(this);
    geral->addWidget(LBLPERFIL);
    geral->addLayout(campos);
    geral->addLayout(botoes);

    // The screen belongs to no form of this program: its failure is recorded
    // under the untagged code.
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] {
        executarGuardado({{}, {}, QString(), QStringLiteral("BTCONFIRMAR_Click")},
                         [this] { confirmar(); });
    });
    connect(BTCANCELAR, &QPushButton::clicked, this, &QDialog::reject);
    // Enter goes from the user to the password, and in the password confirms.
    filtros::enterExecuta(TXTUSUARIO, [this] { TXTSENHA->setFocus(Qt::TabFocusReason); });
    // Goes through click() so that Enter runs under the same guard as the mouse.
    filtros::enterExecuta(TXTSENHA, [this] { BTCONFIRMAR->click(); });
}

void SIS_FRMAUTORIZACAO::confirmar()
{
    const db::Autorizacao a = db::VERIFICAR_AUTORIZACAO(perfil_, TXTUSUARIO->text(), TXTSENHA->text());
    // The password never stays on the screen after a try.
    TXTSENHA->clear();
    if (!a.concedida) {
        mostrarAviso(a.aviso, this);
        TXTSENHA->setFocus();
        return;
    }
    // Both results are stored before accept() ends the dialog, since autorizar() reads them right
    // after.
    autorizado_ = true;
    cus_ = a.CUS;
    accept();
}

} // namespace arv::ui
