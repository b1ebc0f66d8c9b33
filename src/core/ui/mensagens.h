#pragma once

#include <QString>

class QWidget;

namespace arv::ui {

// Every message box goes through here, so tests can answer them and read their
// exact texts. The default shows a QMessageBox.
class Mensagens {
public:
    // No question of the system carries a question mark: a question is asked with no icon.
    enum class Icone { Nenhum, Informacao, Alerta, Critico };
    enum class Botoes { Ok, OkCancelar, SimNao, SimNaoCancelar };
    enum class Resposta { Ok, Cancelar, Sim, Nao };

    virtual ~Mensagens() = default;
    virtual Resposta mostrar(QWidget *pai, const QString &texto, const QString &titulo, Icone icone,
                             Botoes botoes) = 0;

    static Mensagens &atual();
    // Installs another service (tests); nullptr restores the default.
    static void instalar(Mensagens *servico);
};

// The application's default title of a message box.
QString tituloPadrao();

// A plain message: OK button, no icon, the application's title unless given.
void MSG(const QString &texto, const QString &titulo = QString(), QWidget *pai = nullptr);
// A question with Yes and No, no icon; true for Yes.
bool PERGUNTAR(const QString &texto, const QString &titulo = QString(), QWidget *pai = nullptr);

} // namespace arv::ui
